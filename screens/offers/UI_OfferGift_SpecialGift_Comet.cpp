/*
 * Shows one special-gift pack with its reward strip and prices, and reacts when it is bought.
 * InitWithKAC has to run before Init, because Init draws from the product and reward list stored
 * there, and the buy button later sends that same list. A dismissal by the player goes through
 * Leave, while a matching payment payload closes the window directly.
 */
#include "screens/offers/UI_OfferGift_SpecialGift_Comet.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "framework/sdk/NimboSdk.h"
#include "model/records/ChargePointInfo.h"
#include "platform/engine/Object.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/GiftPackRewards.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/SpecialGiftRules.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

namespace game {

void UI_OfferGift_SpecialGift_Comet::InitWithKAC(const KAC& kac, bool isClick) {
    mKac_ = std::make_shared<KAC>(kac);
    IsClickOpen = isClick;
    GiftPackRewards made = GiftPackRewards::Of(kac, true);
    mChargeData = std::move(made.product);
    mRewardList = std::move(made.rewards);
}

void UI_OfferGift_SpecialGift_Comet::Init() {
    // Counts only openings the player did not ask for; a tap sets IsClickOpen and skips this
    // event.
    if (!IsClickOpen) NimboSdk::Instance().TrackEvent("ShowGameGift", "text,discountpack_initiative");
    const std::string desc = GiftStrip::Fill(SpecialGiftCometPopup_ItemSAComponent.get(), nullptr, mRewardList,
                                             GiftStrip::Mode::Copies, true, -1);
    if (Text_Desc_1) Text_Desc_1->SetText(desc);
    OfferPayment::ShowPrices(mChargeData.get(), Text_Price.get(), Text_Origin.get(), PriceGroup.get());
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { GiftPackRewards::Buy(mChargeData.get(), mRewardList); });
    WireOfferWindow(Btn_Close.get(), Panel.get(), [this] { Leave(); });
    RegisterBackKey([this] { Leave(); });
    ListenForPaymentPayloads();
}

void UI_OfferGift_SpecialGift_Comet::OnPaymentPayload(const std::string& argument) {
    NimboSdk::Instance().TrackEvent(
        "ShowGameGift", IsClickOpen ? "text,discountpack_buy_interface" : "text,discountpack_buy_initiative");
    if (!SpecialGiftRules::IsSpecialGiftOneOrTwo(OfferPayment::ChargeTypeOf(argument))) return;
    GameManager* gm = LiveGameManager();
    // Saves only when a come-back supply is marked, so a purchase without one writes nothing.
    if (gm && gm->mComeBackSupplyTag_ != 0) {
        gm->mComeBackSupplyTag_ = 0;
        gm->SaveSupplyInfo(gm->mArchiveData_.get(), true);
    }
    // Not Leave: a buyer should not get the interstitial that follows a dismissal.
    CloseRefusingClicks();
}

void UI_OfferGift_SpecialGift_Comet::Leave() {
    CloseRefusingClicks();
    AdvertisementHelper::ShowInterPanelClose();
}

void UI_OfferGift_SpecialGift_Comet::OnDestroy() {
    // The flag is set before the refresh below is raised, so a listener that reads it sees the new
    // value. Both managers are checked for null because either may be gone when the window is
    // destroyed.
    if (GameManager* gm = LiveGameManager()) gm->mIsShowFirstPaymanetGift_ = true;
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent("", RefreshGroups::kPagePlay_CheckFirstPayMarkHint);
    UI_OfferGift_SpecialGift_Comet_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_OfferGift_SpecialGift_Comet);

}  // namespace game
