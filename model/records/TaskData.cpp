/*
 * Fills a task record from one row of the daily or the weekly mission table, with one set of
 * column ids per kind so that both share ReadRow. Only the key of the text is stored;
 * mDescription_ looks it up at each call.
 */
#include "model/records/TaskData.h"

#include "framework/localisation/Localizer.h"
#include "model/items/BaseItemData.h"

namespace game {
namespace {

// All members have the same type, so the compiler won't notice two swapped ids: keep the brace
// lists below in this order.
struct TaskColumns {
    VornGameDataId table, explain, type, value, jump;
};

constexpr TaskColumns kDaily{VornGameDataId::GD_TYPE_DailyMission, VornGameDataId::GD_ID_DailyMission_Explain_String,
                             VornGameDataId::GD_ID_DailyMission_Type_List, VornGameDataId::GD_ID_DailyMission_Value_Int,
                             VornGameDataId::GD_ID_DailyMission_ClickJump_List};
constexpr TaskColumns kWeekly{VornGameDataId::GD_TYPE_WeeklyMission, VornGameDataId::GD_ID_WeeklyMission_Explain_String,
                              VornGameDataId::GD_ID_WeeklyMission_Type_List,
                              VornGameDataId::GD_ID_WeeklyMission_Value_Int,
                              VornGameDataId::GD_ID_WeeklyMission_Jump_List};

}  // namespace

void TaskData::ReadRow(Kind kind, int row) {
    const TaskColumns& c = kind == Kind::eDaily ? kDaily : kWeekly;
    const VornGameData vorn = BaseItemData::GetVornData();
    mIndex_ = row;
    mDescriptionKey_ = std::string(vorn.GetGameDataString(c.table, row, c.explain));
    mDailyTaskType_ = static_cast<DailyTaskType>(vorn.GetGameDataList(c.table, row, c.type));
    mGoalCount_ = vorn.GetGameDataInt(c.table, row, c.value);
    mSkipIndex_ = vorn.GetGameDataList(c.table, row, c.jump);
    // Reading a row overwrites the count and the claim mark, so saved progress has to be put back
    // after this call.
    mAchiveCount_ = mDailyTaskType_ == DailyTaskType::eLogin ? 1 : 0;
    mGotTag_ = false;
}

std::string TaskData::mDescription_() const {
    return Localizer::Get(mDescriptionKey_);
}

}  // namespace game
