/*
 * Fills the month-card entry's picture and texts from its child controls when Awake runs.
 */
#include "screens/offers/Btn_BuyLoyaltyCardSAComponent.h"

#include "platform/ui/UiHolderBinding.h"

namespace game {

void Btn_BuyLoyaltyCardSAComponent::BindUIComponents() {
    // The virtual HolderName lets the lack shop's entry reuse this binding under its own name.
    engine::UiHolderBinding bind(HolderName(), transform());
    bind(imgIcon, "imgIcon", "imgIcon", "Image");
    bind(Text_TMP_Price, "Text_TMP_Price", "Text_TMP_Price", "Text");
    bind(Text_EndTime, "Text_EndTime", "Text_EndTime", "Text");
    bind(Text_LoyaltyCard_View, "Text_LoyaltyCard_View", "Text_LoyaltyCard_View", "Text");
}

ENGINE_REGISTER_TYPE(Btn_BuyLoyaltyCardSAComponent);

}  // namespace game
