#pragma once

namespace game {

// "UI_OfferGift_SuperValue": the super-value offer of a level-fail cycle (1 or 2).
class IUI_OfferGift_SuperValue {
public:
    virtual ~IUI_OfferGift_SuperValue() = default;
    virtual void SetSuperGiftType(int cycle) = 0;
};

}  // namespace game
