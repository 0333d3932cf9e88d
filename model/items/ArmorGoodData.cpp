/*
 * Fills the armor's own fields from two containers: the effect path comes from the Vorn tables,
 * hit points and their growth per level from the Kesh container passed in.
 */
#include "model/items/ArmorGoodData.h"

#include "framework/data/GameDataContainer.h"

namespace game {

void ArmorGoodData::ReadRow(const KeshGameData& kesh, int row) {
    using K = GameDataId;
    constexpr auto t = K::GD_TYPE_EquitmentArmor;
    mSpecialFxEffecPath = GetVornData().GetGameDataString(VornGameDataId::GD_TYPE_EquitmentArmor, row,
                                                          VornGameDataId::GD_ID_EquitmentArmor_SpecialFx_String);
    mHpVal_ = kesh.GetGameDataInt(t, row, K::GD_ID_EquitmentArmor_Hp_Int);
    mHpLvUpChangeVal_ = kesh.GetGameDataInt(t, row, K::GD_ID_EquitmentArmor_HpLvUp_Int);
}

}  // namespace game
