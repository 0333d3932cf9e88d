#pragma once

class KAC;

namespace game {

// "UI_OfferGift_SpecialGift_Comet": the special gift; `isClick` when the player tapped for it.
class IUI_OfferGift_SpecialGift {
public:
    virtual ~IUI_OfferGift_SpecialGift() = default;
    virtual void InitWithKAC(const KAC& kac, bool isClick) = 0;
};

}  // namespace game
