/*
 * Builds the item form of a plane by linking it to the player model's record for the same row and
 * reading its two sprite paths. The name is then taken from that record.
 */
#include "model/items/PlaneItemData.h"

#include "framework/data/GameDataContainer.h"
#include "model/GameRunningData.h"
#include "model/IModelHost.h"
#include "model/items/PlayerPlaneData.h"

namespace game {

void PlaneItemData::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    BaseItemData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
    mBaseItemType_ = BaseItemType::ePlaneItem;
    // Cleared first, so a repeated Init that finds no model or no matching row does not keep the
    // earlier plane.
    mPlaneData_ = nullptr;
    if (GameRunningData* model = IModelHost::Model()) {
        const auto& planes = model->mAllPlaneDataDic_;
        if (const auto it = planes.find(dataIndex); it != planes.end()) mPlaneData_ = it->second;
    }
    using V = VornGameDataId;
    const auto vorn = GetVornData();
    // A missing sprite entry becomes an empty path.
    mIconSpriteAAPath_ =
        vorn.GetGameDataSprite(V::GD_TYPE_Planes, dataIndex, V::GD_ID_Planes_UnLockedIcon_Sprite).value_or("");
    mPlaneShowSpriteAAPath_ =
        vorn.GetGameDataSprite(V::GD_TYPE_Planes, dataIndex, V::GD_ID_Planes_GiftShow_Sprite).value_or("");
}

std::string PlaneItemData::mName_() const {
    return mPlaneData_ ? mPlaneData_->mName_() : std::string();
}

}  // namespace game
