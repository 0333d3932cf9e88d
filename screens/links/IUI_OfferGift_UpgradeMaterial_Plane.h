#pragma once

#include <memory>

namespace game {

class PlayerPlaneData;

// "UI_OfferGift_UpgradeMaterial_Plane": the plane-material supply for the plane flown now.
class IUI_OfferGift_UpgradeMaterial_Plane {
public:
    virtual ~IUI_OfferGift_UpgradeMaterial_Plane() = default;
    virtual void InitData(const std::shared_ptr<PlayerPlaneData>& plane, int giftType) = 0;
};

}  // namespace game
