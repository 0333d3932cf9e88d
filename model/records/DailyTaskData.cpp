#include "model/records/DailyTaskData.h"

#include "framework/localisation/Localizer.h"
#include "model/items/BaseItemData.h"

namespace game {

void DailyTaskData::Init(int row) {
    constexpr auto t = VornGameDataId::GD_TYPE_DailyMission;
    const VornGameData vorn = BaseItemData::GetVornData();
    mIndex_ = row;
    mDescriptionKey_ = std::string(vorn.GetGameDataString(t, row, VornGameDataId::GD_ID_DailyMission_Explain_String));
    mDailyTaskType_ =
        static_cast<DailyTaskType>(vorn.GetGameDataList(t, row, VornGameDataId::GD_ID_DailyMission_Type_List));
    mGoalCount_ = vorn.GetGameDataInt(t, row, VornGameDataId::GD_ID_DailyMission_Value_Int);
    mExp_ = vorn.GetGameDataInt(t, row, VornGameDataId::GD_ID_DailyMission_Exp_Int);
    mSkipIndex_ = vorn.GetGameDataList(t, row, VornGameDataId::GD_ID_DailyMission_ClickJump_List);
    mAchiveCount_ = mDailyTaskType_ == DailyTaskType::eLogin ? 1 : 0;
    mGotTag_ = false;
}

std::string DailyTaskData::mDescription_() const {
    return Localizer::Get(mDescriptionKey_);
}

}  // namespace game
