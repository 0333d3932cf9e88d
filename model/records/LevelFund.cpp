/*
 * Reads one fund step from its table row and marks it as not yet taken, so a claimed state must be
 * restored after Init.
 */
#include "model/records/LevelFund.h"

#include "framework/data/GameDataContainer.h"
#include "model/items/BaseItemData.h"

namespace game {

void LevelFund::Init(int row) {
    using V = VornGameDataId;
    const auto vorn = BaseItemData::GetVornData();
    mIndex_ = row;
    mLevel_ = vorn.GetGameDataInt(V::GD_TYPE_GrowthFund, row, V::GD_ID_GrowthFund_Level_Int);
    mGenCount_ = vorn.GetGameDataInt(V::GD_TYPE_GrowthFund, row, V::GD_ID_GrowthFund_Diamond_Int);
    mGotTag_ = false;
}

}  // namespace game
