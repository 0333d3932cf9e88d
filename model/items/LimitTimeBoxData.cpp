/*
 * Sets up a time-limit box as an item with a count of one, its own item type and an icon from the
 * second container; an absent sprite leaves an empty path.
 */
#include "model/items/LimitTimeBoxData.h"

#include "framework/data/GameDataContainer.h"

namespace game {

void LimitTimeBoxData::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    BaseItemData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
    SetmCount_(1);
    mBaseItemType_ = BaseItemType::eTimeLimitBox;
    using V = VornGameDataId;
    mIconSpriteAAPath_ = GetVornData()
                             .GetGameDataSprite(V::GD_TYPE_TimeLimitBox, dataIndex, V::GD_ID_TimeLimitBox_Icon_Sprite)
                             .value_or("");
    mIconBackSpriteAAPath_.clear();
}

}  // namespace game
