#pragma once

namespace game {

// "UI_OfferGift_UpgradeMaterial_Equip": the equipment-material supply.
class IUI_OfferGift_UpgradeMaterial_Equip {
public:
    virtual ~IUI_OfferGift_UpgradeMaterial_Equip() = default;
    virtual void InitData(int supplyType, int supplyLv, bool isEquipPage) = 0;
};

}  // namespace game
