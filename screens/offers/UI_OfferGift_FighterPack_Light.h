/*
 * Configures the FighterPackWindow template with kind 82, paired with PlaneLightWing in the
 * carousel window. It has no come-back interface, and its look carries -1 where the other two
 * carry 62 and 61.
 */
#pragma once

#include "ui_holders/UI_OfferGift_FighterPack_Light_Generated.h"

#include "screens/offers/FighterPackWindow.h"
#include "ui/WindowNames.h"

namespace game {

class UI_OfferGift_FighterPack_Light final : public FighterPackWindow<UI_OfferGift_FighterPack_Light_Generated> {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_FighterPack_Light;
    static void Reflect(engine::TypeBuilder<UI_OfferGift_FighterPack_Light>& t) { t.Base<UI_WindowBase>(); }

protected:
    FighterPackLook GetLook() const override { return {82, -1, "LightFighterPackPopup_ItemSAComponent", false, true}; }
};

}  // namespace game
