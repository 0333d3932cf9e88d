/*
 * Fills and closes the fighter-pack offer windows, written once as a template over the generated
 * holder of each window. GetLook supplies what differs: the cell name, the product types, the new
 * flag and whether an ad follows closing. Init picks the product, then fills rewards, texts,
 * prices and buttons from it. mComeBackTag steers that choice, so it must be set before Init.
 */
#include "screens/offers/FighterPackWindow.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "model/GameRunningData.h"
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerEventData.h"
#include "screens/ScreenControls.h"
#include "screens/offers/BuyPlanePack.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/PackChildren.h"
#include "screens/offers/UI_OfferGift_FighterPack.h"
#include "screens/offers/UI_OfferGift_FighterPack_Dark.h"
#include "screens/offers/UI_OfferGift_FighterPack_Light.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/ScrollRectScaleCenter.h"

namespace game {

template <class Holder>
void FighterPackWindow<Holder>::Init() {
    const FighterPackLook look = GetLook();
    // The cell is only a pattern for the copies made below, so it is hidden; its parent is kept as
    // the list.
    engine::GameObject* cell = PackChildren::Child(this->transform(), std::string("Bg_Frame/Content/") + look.cell);
    mList_ = cell ? cell->transform()->parent() : nullptr;
    if (cell) cell->SetActive(false);
    // A look with a negative come-back type has no such product and uses the normal one even when
    // the tag is set.
    const bool comeBack = mComeBackTag && look.comeBack >= 0;
    fightPackChargePoint = OfferPayment::ProductOfType(comeBack ? look.comeBack : look.normal);
    // Exactly one of the three labels is chosen: a new pack shows TextNew whatever the tag says,
    // otherwise the tag decides between Text75 and Text50.
    UI_WindowBase::SetShown(this->Text50, !look.isNew && !mComeBackTag);
    UI_WindowBase::SetShown(this->Text75, !look.isNew && mComeBackTag);
    UI_WindowBase::SetShown(this->TextNew, look.isNew);
    if (fightPackChargePoint) {
        const auto& rewards = fightPackChargePoint->rewards;
        GiftStrip::FillCopies(cell, nullptr, rewards, GiftItemCell::CountRule::OrdinaryAboveOne, true);
        if (this->Text_Desc_1) this->Text_Desc_1->SetText(GiftStrip::DescribeCounted(rewards, ","));
        if (this->Btn_Buy) this->Btn_Buy->onClick().AddListener([this] { BuyPlanePack(fightPackChargePoint.get()); });
        if (this->Btn_Close) this->Btn_Close->onClick().AddListener([this] { Leave(); });
        if (this->Panel) this->Panel->OnClick = [this](engine::PointerEventData&) { Leave(); };
        OfferPayment::ShowPrices(fightPackChargePoint.get(), this->Text_Price.get(), this->Text_Origin.get(), nullptr);
        // Comes after ShowPrices, which is given the same label, so that the normal pack's
        // original price stands beside the come-back price.
        if (comeBack && this->Text_Origin)
            if (const auto normal = OfferPayment::ProductOfType(look.normal)) {
                this->Text_Origin->SetText(normal->price_origin);
                UI_WindowBase::SetShown(this->Text_Origin, true);
            }
        // The texts above change the width of the group, so its layout is rebuilt now that they
        // are final.
        if (this->PriceGroup) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(this->PriceGroup.get());
    }
    // Registered outside the product check, so the back key leads to Leave even when no product
    // was found.
    this->RegisterBackKey([this] { Leave(); });
}

template <class Holder>
void FighterPackWindow<Holder>::Leave() {
    this->CloseRefusingClicks();
    if (GetLook().interstitial) AdvertisementHelper::ShowInterPanelClose();
}

// The method bodies are in this source, so each holder needs its own instantiation here; a new one
// without it would fail to link.
template class FighterPackWindow<UI_OfferGift_FighterPack_Generated>;

template class FighterPackWindow<UI_OfferGift_FighterPack_Dark_Generated>;

template class FighterPackWindow<UI_OfferGift_FighterPack_Light_Generated>;

}  // namespace game
