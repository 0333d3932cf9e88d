/*
 * Configures the FighterPackWindow template with kind 38, which the carousel window pairs with
 * PlaneDarkblade, and lets callers set the template's come-back flag through IComeBackOffer.
 */
#pragma once

#include "ui_holders/UI_OfferGift_FighterPack_Dark_Generated.h"

#include "screens/links/IComeBackOffer.h"
#include "screens/offers/FighterPackWindow.h"
#include "ui/WindowNames.h"

namespace game {

class UI_OfferGift_FighterPack_Dark final : public FighterPackWindow<UI_OfferGift_FighterPack_Dark_Generated>,
                                            public IComeBackOffer {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_FighterPack_Dark;
    // Repeated calls change nothing, and the interface method takes no argument that could clear
    // the flag.
    void SetComeBackTag() override { mComeBackTag = true; }
    static void Reflect(engine::TypeBuilder<UI_OfferGift_FighterPack_Dark>& t) { t.Base<UI_WindowBase>(); }

protected:
    FighterPackLook GetLook() const override { return {38, 61, "DarkFighterPackPopup_ItemSAComponent", false, false}; }
};

}  // namespace game
