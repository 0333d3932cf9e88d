/*
 * Feeds one row of values, starting with 34 and 62, to the FighterPackWindow template that it
 * derives from. In the carousel of UI_OfferGift_FighterPack_All, kind 34 is paired with PlaneGrey.
 */
#pragma once

#include "ui_holders/UI_OfferGift_FighterPack_Generated.h"

#include "screens/links/IComeBackOffer.h"
#include "screens/offers/FighterPackWindow.h"
#include "ui/WindowNames.h"

namespace game {

class UI_OfferGift_FighterPack final : public FighterPackWindow<UI_OfferGift_FighterPack_Generated>,
                                       public IComeBackOffer {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_FighterPack;
    // Writes a member inherited from the template.
    void SetComeBackTag() override { mComeBackTag = true; }
    static void Reflect(engine::TypeBuilder<UI_OfferGift_FighterPack>& t) { t.Base<UI_WindowBase>(); }

protected:
    FighterPackLook GetLook() const override { return {34, 62, "FighterPackPopup_ItemSAComponent", true, false}; }
};

}  // namespace game
