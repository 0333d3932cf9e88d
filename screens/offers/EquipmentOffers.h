#pragma once

#include "model/items/ItemEnums.h"

namespace game {

// What the equipment screens open of the offers: the super-value pack and the equipment material pack.
class EquipmentOffers {
public:
    // A super-value gift is on offer now.
    static bool HasSuperValueGift();
    // Opens "UI_OfferGift_SuperValue".
    static void OpenSuperValue();
    // Opens "UI_OfferGift_UpgradeMaterial_Equip" for the kind and level; true when the window was made.
    static bool OpenMaterialOffer(GoodType kind, int level);
};

}  // namespace game
