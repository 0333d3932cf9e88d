/*
 * Turns one table row into a chest's reward groups and draws rewards from them. Init fills the
 * groups with candidate items, and GetAwards picks one per group and builds it again from its type
 * and row. The candidates themselves stay unchanged, so one filled chest can be drawn from
 * repeatedly.
 */
#include "controller/endless/ChestData.h"

#include "framework/data/GameDataContainer.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/TableLinks.h"
#include "platform/engine/Random.h"

#include <cmath>

namespace game {

void ChestData::Init(int row) {
    using V = VornGameDataId;
    const auto vorn = BaseItemData::GetVornData();
    mOpenSeconds = vorn.GetGameDataInt(V::GD_TYPE_TimeLimitBox, row, V::GD_ID_TimeLimitBox_OpenMinutes_Int) * 60;
    mPrice = vorn.GetGameDataInt(V::GD_TYPE_TimeLimitBox, row, V::GD_ID_TimeLimitBox_Price_Int);
    // Without this, a second Init would add the new row's rewards to those of the old one.
    mAwards.clear();
    ForEachLink(vorn, V::GD_TYPE_TimeLimitBox, row, [&](int table, int linked, const std::vector<int>& values) {
        auto item = BaseItemData::CreateBaseItem<BaseItemData>(table, linked);
        if (!item) return;
        if (dynamic_cast<ItemData*>(item.get())) item->SetmCount_(LinkValue(values, 3));
        mAwards[LinkValue(values, 2)].push_back(std::move(item));
    });
}

std::vector<std::shared_ptr<BaseItemData>> ChestData::GetAwards() const {
    std::vector<std::shared_ptr<BaseItemData>> awards;
    for (const auto& [group, candidates] : mAwards) {
        if (candidates.empty()) continue;
        const auto& entry =
            candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        // The candidates were made from the same rows when the table was read; a row that cannot be made again
        // gives nothing for its group.
        auto fresh = BaseItemData::CreateBaseItem<BaseItemData>(entry->mDataTypeIndex_, entry->mDataIndex_);
        if (!fresh) continue;
        if (dynamic_cast<ItemData*>(fresh.get())) {
            const int c = entry->mCount_();
            fresh->SetmCount_(c);
            if (c > 0) {
                // For c = 5 the spread is 3 and the draw 0 to 2, so 5 to 7 come out; for c = 1 the
                // spread is 1 and the count stays 1.
                const int spread = static_cast<int>(std::ceil(c * 0.5));
                fresh->SetmCount_(c + engine::Random::Range(0, spread));
            }
        }
        awards.push_back(std::move(fresh));
    }
    return awards;
}

}  // namespace game
