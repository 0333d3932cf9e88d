#pragma once

#include "controller/links/LinkSlot.h"
#include "model/items/ItemEnums.h"

#include <set>
#include <string>

namespace game {

// What the equipment screens ask of the offer screens (the super-value pack and the equipment material pack),
// which sit above them: the offer screens install their implementation with EquipmentOffersSlot::Install
// (screens/offers/SupplyOffers.cpp).
class IEquipmentOffers {
public:
    virtual ~IEquipmentOffers() = default;
    // A super-value gift is on offer now.
    virtual bool HasSuperValueGift() = 0;
    // Opens "UI_OfferGift_SuperValue".
    virtual void OpenSuperValue() = 0;
    // Opens "UI_OfferGift_UpgradeMaterial_Equip" for the kind and level; true when the window was made.
    virtual bool OpenMaterialOffer(GoodType kind, int level) = 0;
};

// No gift and no window made; each call logged once (debug).
class NeutralEquipmentOffers : public IEquipmentOffers {
public:
    bool HasSuperValueGift() override { return Note("HasSuperValueGift"), false; }
    void OpenSuperValue() override { Note("OpenSuperValue"); }
    bool OpenMaterialOffer(GoodType, int) override { return Note("OpenMaterialOffer"), false; }

private:
    void Note(const char* call);
    std::set<std::string> noted_;
};

using EquipmentOffersSlot = LinkSlot<IEquipmentOffers, NeutralEquipmentOffers>;

}  // namespace game
