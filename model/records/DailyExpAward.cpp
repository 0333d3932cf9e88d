/*
 * Reads one step of the activity bar, the points it needs and a reward for each link of its row.
 */
#include "model/records/DailyExpAward.h"

#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"

namespace game {

void DailyExpAward::Init(int row) {
    constexpr auto t = VornGameDataId::GD_TYPE_DailyMissionExp;
    const VornGameData vorn = BaseItemData::GetVornData();
    mIndex_ = row;
    mNeedExp_ = vorn.GetGameDataInt(t, row, VornGameDataId::GD_ID_DailyMissionExp_NeedExp_Int);
    mAwardList_.clear();
    ForEachLink(vorn, t, row, [this](int table, int linked, const std::vector<int>& values) {
        // Only the numbers are kept and no item is created here; the link's first value is the
        // count.
        mAwardList_.emplace_back(table, linked, LinkValue(values, 0));
    });
}

}  // namespace game
