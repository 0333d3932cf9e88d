/*
 * Copies a wingman's emitter group and attack numbers from its table row into the members behind
 * the stat getters.
 */
#include "model/items/WingmanGoodData.h"

#include "framework/data/GameDataContainer.h"

namespace game {

void WingmanGoodData::ReadRow(const KeshGameData& kesh, int row) {
    using K = GameDataId;
    constexpr auto t = K::GD_TYPE_Drones;
    mLinkedEmitterGroupIndex_ = kesh.GetGameDataInt(t, row, K::GD_ID_Drones_EmitterGroup_Int);
    mAtkVal_ = kesh.GetGameDataInt(t, row, K::GD_ID_Drones_Atk_Int);
    mAtkLvUpChangeVal_ = kesh.GetGameDataInt(t, row, K::GD_ID_Drones_AtkLvUp_Int);
    // One value for the wingman, where a weapon keeps a list of five.
    mFinalDmgPercentVal_ = kesh.GetGameDataInt(t, row, K::GD_ID_Drones_FinalDmgPercent_Int);
}

}  // namespace game
