#pragma once

#include "model/items/ItemEnums.h"

namespace game {

// What the equipment screens ask of the offer screens (the super-value pack and the equipment material pack);
// the game's answer is EquipmentOffers (screens/offers/EquipmentOffers.h).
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

}  // namespace game
