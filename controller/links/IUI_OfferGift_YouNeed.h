#pragma once

namespace game {

// The supply-offer window ("UI_OfferGift_YouNeed"): its gold, blue-equipment (the two entries of
// `mSupplyEquipments_`) or purple-equipment (its one entry) panel with the purchase.
class IUI_OfferGift_YouNeed {
public:
    virtual ~IUI_OfferGift_YouNeed() = default;
    virtual void ShowGoldSupply() = 0;
    virtual void ShowBlueEquipSupply() = 0;
    virtual void ShowPurpleEquipSupply() = 0;
};

}  // namespace game
