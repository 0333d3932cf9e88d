#pragma once

class KAC;

namespace game {

class ChargePointInfo;

// "UI_SpecialGift_Popup": the special first-purchase offer, from the payment configuration or a store product.
class IUI_SpecialGift_Popup {
public:
    virtual ~IUI_SpecialGift_Popup() = default;
    virtual void InitWithKAC(const KAC& kac) = 0;
    virtual void InitWithChargeInfo(const ChargePointInfo& product) = 0;
};

}  // namespace game
