/*
 * Reads a weapon's columns from its table row and derives the stage skills it excludes from the
 * links of that row. ReadRow stores the columns in members, while the exclusion set is built anew
 * at each call.
 */
#include "model/items/WeaponGoodData.h"

#include "framework/data/GameDataContainer.h"
#include "model/items/TableLinks.h"

namespace game {

void WeaponGoodData::ReadRow(const KeshGameData& kesh, int row) {
    using K = GameDataId;
    constexpr auto t = K::GD_TYPE_EquitmentWeapon;
    mLinkedEmitterGroupIndex_ = kesh.GetGameDataInt(t, row, K::GD_ID_EquitmentWeapon_EmitterGroup_Int);
    mAtkVal_ = kesh.GetGameDataInt(t, row, K::GD_ID_EquitmentWeapon_Atk_Int);
    mAtkLvUpChangeVal_ = kesh.GetGameDataInt(t, row, K::GD_ID_EquitmentWeapon_AtkLvUp_Int);
    // Emptied first, so reading a row again leaves five percentages and not ten.
    mFinalDmgPercentVal_.clear();
    for (const auto column :
         {K::GD_ID_EquitmentWeapon_FinalDmgPercent0_Int, K::GD_ID_EquitmentWeapon_FinalDmgPercent1_Int,
          K::GD_ID_EquitmentWeapon_FinalDmgPercent2_Int, K::GD_ID_EquitmentWeapon_FinalDmgPercent3_Int,
          K::GD_ID_EquitmentWeapon_FinalDmgPercent4_Int})
        mFinalDmgPercentVal_.push_back(kesh.GetGameDataInt(t, row, column));
}

std::set<StageSkillType> WeaponGoodData::GetExcludeStageSkillTypeSet() const {
    std::set<StageSkillType> out;
    ForEachLink(GetKeshData(), GameDataId::GD_TYPE_EquitmentWeapon, mDataIndex_,
                [&](int table, int row, const std::vector<int>&) {
                    // Links to other tables are skipped, and two links to the same skill row give
                    // one entry in the set.
                    if (table == ItemTable::kStageSkill) out.insert(static_cast<StageSkillType>(row));
                });
    return out;
}

}  // namespace game
