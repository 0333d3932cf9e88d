#pragma once

#include "controller/links/LinkSlot.h"
#include "screens/links/IEquipmentOffers.h"

namespace game {

// What the equipment screens open of the offers: the super-value pack and the equipment material pack.
class EquipmentOffers final : public IEquipmentOffers {
public:
    bool HasSuperValueGift() override;
    void OpenSuperValue() override;
    bool OpenMaterialOffer(GoodType kind, int level) override;
};

// Where the equipment screens make their offers: the game's EquipmentOffers unless a test installs others.
using EquipmentOffersSlot = LinkSlot<IEquipmentOffers, EquipmentOffers>;

}  // namespace game
