#pragma once

#include "screens/offers/Btn_BuyLoyaltyCardSAComponent.h"

namespace game {

// The diamond lack shop's month-card entry: the same controls, hidden too.
class Btn_BuyLoyaltyCard_LackShopSAComponent : public Btn_BuyLoyaltyCardSAComponent {
public:
    static void Reflect(engine::TypeBuilder<Btn_BuyLoyaltyCard_LackShopSAComponent>& t) {
        t.Base<Btn_BuyLoyaltyCardSAComponent>();
    }

protected:
    const char* HolderName() const override { return "Btn_BuyLoyaltyCard_LackShopSAComponent"; }
};

}  // namespace game
