/*
 * Leaves the general part of the row to ReadRow and then adds the activity points from the daily
 * table.
 */
#include "model/records/DailyTaskData.h"

#include "model/items/BaseItemData.h"

namespace game {

void DailyTaskData::Init(int row) {
    ReadRow(Kind::eDaily, row);
    mExp_ = BaseItemData::GetVornData().GetGameDataInt(VornGameDataId::GD_TYPE_DailyMission, row,
                                                       VornGameDataId::GD_ID_DailyMission_Exp_Int);
}

}  // namespace game
