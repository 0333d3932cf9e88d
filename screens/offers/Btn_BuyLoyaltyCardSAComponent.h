#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The month-card entry of the shop page; it stays hidden (the card is sold from the play page).
class Btn_BuyLoyaltyCardSAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> Text_TMP_Price;
    engine::Ref<engine::Text> Text_EndTime;
    engine::Ref<engine::Text> Text_LoyaltyCard_View;

    void BindUIComponents();
    static void Reflect(engine::TypeBuilder<Btn_BuyLoyaltyCardSAComponent>&) {}

protected:
    void Awake() override { BindUIComponents(); }
    virtual const char* HolderName() const { return "Btn_BuyLoyaltyCardSAComponent"; }
};

}  // namespace game
