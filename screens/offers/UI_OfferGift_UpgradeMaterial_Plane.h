/*
 * Declares a window that shares ownership of a plane record and a charge record, so both stay
 * alive as long as the window holds them.
 */
#pragma once

#include "ui_holders/UI_OfferGift_UpgradeMaterial_Plane_Generated.h"

#include "screens/links/IUI_OfferGift_UpgradeMaterial_Plane.h"
#include "ui/WindowNames.h"

#include <memory>

namespace game {

// Forward declarations are enough while the header names these types only inside shared_ptr and
// references; code that reads their members needs the full headers.
class ChargePointInfo;
class PlayerPlaneData;

// The plane upgrade-material pack (kinds 54–59 by the gift type); the controller closes it after a purchase.
class UI_OfferGift_UpgradeMaterial_Plane : public UI_OfferGift_UpgradeMaterial_Plane_Generated,
                                           public IUI_OfferGift_UpgradeMaterial_Plane {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_UpgradeMaterial_Plane;

    std::shared_ptr<PlayerPlaneData> mPlaneData_;
    // Holds 6 until another gift type is assigned.
    int mGt_ = 6;
    std::shared_ptr<ChargePointInfo> mChargeInfo_;

    void InitData(const std::shared_ptr<PlayerPlaneData>& plane, int giftType) override;
    void Init() override;
    void Leave();

    static void Reflect(engine::TypeBuilder<UI_OfferGift_UpgradeMaterial_Plane>& t) { t.Base<UI_WindowBase>(); }
};

}  // namespace game
