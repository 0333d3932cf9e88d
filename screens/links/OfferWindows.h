#pragma once

#include "controller/links/IUI_OfferGift_YouNeed.h"

#include <memory>

class DynamicOffer;
class KAC;

namespace game {

class ChargePointInfo;
class PlayerPlaneData;

// The offer windows the play page opens with data. Each is implemented by the window's component once its
// screen is built; until then the window opens from its template alone (WindowLink logs the call).

// "UI_DynamicOffer": the server's timed offer.
class IUI_DynamicOffer {
public:
    virtual ~IUI_DynamicOffer() = default;
    virtual void InitWithData(const DynamicOffer& offer) = 0;
};

// "UI_OfferGift_SpecialGift_Comet": the special gift; `isClick` when the player tapped for it.
class IUI_OfferGift_SpecialGift {
public:
    virtual ~IUI_OfferGift_SpecialGift() = default;
    virtual void InitWithKAC(const KAC& kac, bool isClick) = 0;
};

// "UI_OfferGift_YouNeed": controller/links/IUI_OfferGift_YouNeed.h, shared with the controller's gold supply.

// "UI_OfferGift_UpgradeMaterial_Equip": the equipment-material supply.
class IUI_OfferGift_UpgradeMaterial_Equip {
public:
    virtual ~IUI_OfferGift_UpgradeMaterial_Equip() = default;
    virtual void InitData(int supplyType, int supplyLv, bool isEquipPage) = 0;
};

// "UI_OfferGift_UpgradeMaterial_Plane": the plane-material supply for the plane flown now.
class IUI_OfferGift_UpgradeMaterial_Plane {
public:
    virtual ~IUI_OfferGift_UpgradeMaterial_Plane() = default;
    virtual void InitData(const std::shared_ptr<PlayerPlaneData>& plane, int giftType) = 0;
};

// The fighter packs, the legend-reappear offer and the month card as come-back offers.
class IComeBackOffer {
public:
    virtual ~IComeBackOffer() = default;
    virtual void SetComeBackTag() = 0;
};

// "UI_SpecialGift_Popup": the special first-purchase offer, from the payment configuration or a store product.
class IUI_SpecialGift_Popup {
public:
    virtual ~IUI_SpecialGift_Popup() = default;
    virtual void InitWithKAC(const KAC& kac) = 0;
    virtual void InitWithChargeInfo(const ChargePointInfo& product) = 0;
};

// "UI_OfferGift_PerfectEpic": the epic offers after a failed battle; 1 the perfect epic, 2 the epic suit.
class IUI_OfferGift_PerfectEpic {
public:
    virtual ~IUI_OfferGift_PerfectEpic() = default;
    virtual void SetGiftType(int giftType) = 0;
};

// "UI_OfferGift_SuperValue": the super-value offer of a level-fail cycle (1 or 2).
class IUI_OfferGift_SuperValue {
public:
    virtual ~IUI_OfferGift_SuperValue() = default;
    virtual void SetSuperGiftType(int cycle) = 0;
};

// "UI_OfferGift_FighterPack_All" opened by a failed battle.
class IUI_OfferGift_FighterPack_All {
public:
    virtual ~IUI_OfferGift_FighterPack_All() = default;
    virtual void SetPopByLevelFail(bool byLevelFail) = 0;
};

}  // namespace game
