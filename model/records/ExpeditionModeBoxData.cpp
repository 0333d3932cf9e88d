/*
 * Turns a box's table row into its reward items, one counted item per link, and replaces what an
 * earlier call had put in the list.
 */
#include "model/records/ExpeditionModeBoxData.h"

#include "framework/data/GameDataContainer.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/TableLinks.h"

namespace game {

void ExpeditionModeBoxData::Init(int row) {
    const auto vorn = BaseItemData::GetVornData();
    mRewardItemDataList_.clear();
    ForEachLink(vorn, VornGameDataId::GD_TYPE_ExpeditionBox, row,
                [&](int table, int linked, const std::vector<int>& values) {
                    auto item = BaseItemData::CreateBaseItem<ItemData>(table, linked);
                    // A link that yields no item is skipped, so the list can be shorter than the
                    // row's links.
                    if (!item) return;
                    item->SetmCount_(LinkValue(values, 0));
                    mRewardItemDataList_.push_back(std::move(item));
                });
}

}  // namespace game
