#include "model/items/LimitTimeBoxData.h"

#include "framework/data/GameDataContainer.h"

namespace game {

void LimitTimeBoxData::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    BaseItemData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
    SetmCount_(1);
    mBaseItemType_ = BaseItemType::eTimeLimitBox;
    mIconSpriteAAPath_ = GetVornData().GetGameDataSprite(typeIndex, dataIndex, 0).value_or("");
    mIconBackSpriteAAPath_.clear();
}

}  // namespace game
