#include "model/records/WeekTaskData.h"

#include "framework/localisation/Localizer.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"

namespace game {

void WeekTaskData::Init(int row) {
    constexpr auto t = VornGameDataId::GD_TYPE_WeeklyMission;
    const VornGameData vorn = BaseItemData::GetVornData();
    mIndex_ = row;
    mDescriptionKey_ = std::string(vorn.GetGameDataString(t, row, VornGameDataId::GD_ID_WeeklyMission_Explain_String));
    mDailyTaskType_ =
        static_cast<DailyTaskType>(vorn.GetGameDataList(t, row, VornGameDataId::GD_ID_WeeklyMission_Type_List));
    mGoalCount_ = vorn.GetGameDataInt(t, row, VornGameDataId::GD_ID_WeeklyMission_Value_Int);
    mSkipIndex_ = vorn.GetGameDataList(t, row, VornGameDataId::GD_ID_WeeklyMission_Jump_List);
    mAchiveCount_ = mDailyTaskType_ == DailyTaskType::eLogin ? 1 : 0;
    mGotTag_ = false;
    mAwardList_.clear();
    ForEachLink(vorn, t, row, [this](int table, int linked, const std::vector<int>& values) {
        mAwardList_.emplace_back(table, linked, LinkValue(values, 0));
    });
}

std::string WeekTaskData::mDescription_() const {
    return Localizer::Get(mDescriptionKey_);
}

}  // namespace game
