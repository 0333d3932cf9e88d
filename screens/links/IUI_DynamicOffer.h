#pragma once

class DynamicOffer;

namespace game {

// The offer windows the play page opens with data (one interface per header beside this one) are implemented by
// the window's component once its screen is built; until then the window opens from its template alone
// (WindowLink logs the call). "UI_OfferGift_YouNeed" is controller/links/IUI_OfferGift_YouNeed.h, shared with the
// controller's gold supply.

// "UI_DynamicOffer": the server's timed offer.
class IUI_DynamicOffer {
public:
    virtual ~IUI_DynamicOffer() = default;
    virtual void InitWithData(const DynamicOffer& offer) = 0;
};

}  // namespace game
