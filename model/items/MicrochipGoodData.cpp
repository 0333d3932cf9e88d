/*
 * Reads a microchip's base attack and its attack change per level, called from KindGoodData::Init
 * before the icon loads.
 */
#include "model/items/MicrochipGoodData.h"

#include "framework/data/GameDataContainer.h"

namespace game {

void MicrochipGoodData::ReadRow(const KeshGameData& kesh, int row) {
    using K = GameDataId;
    mAtkVal_ = kesh.GetGameDataInt(GameDataId::GD_TYPE_Chip, row, K::GD_ID_Chip_Atk_Int);
    mAtkLvUpChangeVal_ = kesh.GetGameDataInt(GameDataId::GD_TYPE_Chip, row, K::GD_ID_Chip_AtkLvUp_Int);
}

}  // namespace game
