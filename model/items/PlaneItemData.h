#pragma once

#include "model/items/BaseItemData.h"

namespace game {

class PlayerPlaneData;

// A plane granted as an item.
class PlaneItemData : public BaseItemData {
public:
    // The player model's record of the plane, null when the model has none for the row.
    std::shared_ptr<PlayerPlaneData> mPlaneData_;
    std::string mPlaneShowSpriteAAPath_;

    void Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) override;
    // The plane's name; empty without a plane record.
    std::string mName_() const override;
    // The plane's gift picture, loaded over frames.
    void GetGiftShowIcon(SpriteCallback callback) const { LoadSprite(mPlaneShowSpriteAAPath_, std::move(callback)); }
};

}  // namespace game
