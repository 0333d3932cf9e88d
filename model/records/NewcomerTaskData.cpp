/*
 * Loads one task's goal and turns the row's links into reward items through the running model. The
 * list is emptied first, so a repeated Init does not pile up rewards. Without a model the goal is
 * still read but the list stays empty.
 */
#include "model/records/NewcomerTaskData.h"

#include "model/GameRunningData.h"
#include "model/IModelHost.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"

namespace game {

void NewcomerTaskData::Init(int row) {
    constexpr auto t = VornGameDataId::GD_TYPE_NoobAward;
    const VornGameData vorn = BaseItemData::GetVornData();
    mIndex_ = row;
    mGoalStage_ = vorn.GetGameDataInt(t, row, VornGameDataId::GD_ID_NoobAward_Stage_Int);
    mGoalWave_ = vorn.GetGameDataInt(t, row, VornGameDataId::GD_ID_NoobAward_Wave_Int);
    mAwardList_.clear();
    GameRunningData* model = IModelHost::Model();
    ForEachLink(vorn, t, row, [&](int table, int linked, const std::vector<int>& values) {
        auto item = model ? model->CreateBaseItem(table, linked, LinkValue(values, 0), 1, 0) : nullptr;
        if (item) mAwardList_.push_back(std::move(item));
    });
}

}  // namespace game
