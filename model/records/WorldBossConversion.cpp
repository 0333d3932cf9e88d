/*
 * Turns the links of one exchange row into offers, replacing those of an earlier Init. Link values
 * 10, 5, 2 become an item with count 5 for 10 coins, twice a week.
 */
#include "model/records/WorldBossConversion.h"

#include "framework/data/GameDataContainer.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/TableLinks.h"

namespace game {

void WorldBossConversion::Init(int index) {
    mWorldBossItemDataList_.clear();
    const auto vorn = BaseItemData::GetVornData();
    ForEachLink(vorn, VornGameDataId::GD_TYPE_WorldBoss_exchange, index,
                [&](int table, int row, const std::vector<int>& v) {
                    auto item = BaseItemData::CreateBaseItem<ItemData>(table, row);
                    // A link whose item can't be made gives no offer, so positions in the list can
                    // differ from link positions.
                    if (!item) return;
                    const int consume = LinkValue(v, 0);
                    const int amount = LinkValue(v, 1);
                    const int allowed = LinkValue(v, 2);
                    item->SetmCount_(amount);
                    mWorldBossItemDataList_.emplace_back(std::move(item), consume, amount, allowed);
                });
}

}  // namespace game
