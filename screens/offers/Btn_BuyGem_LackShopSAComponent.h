#pragma once

#include "screens/offers/Btn_BuyGemSAComponent.h"

namespace game {

// The diamond lack shop's row: the same controls.
class Btn_BuyGem_LackShopSAComponent : public Btn_BuyGemSAComponent {
public:
    static void Reflect(engine::TypeBuilder<Btn_BuyGem_LackShopSAComponent>& t) { t.Base<Btn_BuyGemSAComponent>(); }

protected:
    const char* HolderName() const override { return "Btn_BuyGem_LackShopSAComponent"; }
};

}  // namespace game
