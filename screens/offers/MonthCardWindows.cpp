/*
 * Runs two month card windows and the payment they share. UI_LoyaltyCard either sells the normal
 * card or, with mComeBackTag set, grants it for free through FreeClaim. UI_LoyaltyCard_CN offers
 * the normal and the distinguished card side by side, and its Update refreshes bought marks and
 * remaining times about once a second. Purchases go through PayMonthCard, while closed_ keeps each
 * window from closing twice.
 */
#include "screens/offers/MonthCardWindows.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/RefreshEvent.h"
#include "model/items/ItemData.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "online/VipMails.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

// Takes the label's own format as the template and writes the value into it, so the wording stays
// in the layout.
void FillOwn(engine::Text* label, const std::string& value) {
    if (label) label->SetText(engine::StringFormat::Format(WidgetSupport::LabelFormat(label), value));
}

// Switches the label's parent, so whatever else sits under that parent appears and disappears with
// it.
void ShowParent(engine::Text* label, bool shown) {
    if (!label) return;
    if (engine::Transform* parent = label->transform()->parent()) parent->gameObject()->SetActive(shown);
}

}  // namespace

// The payload carries only the diamonds; the product's pay id tells which card is bought. The
// amount is cast to unsigned, so it must not be negative. A missing product or a refusal by CanBuy
// returns false before a payload is built.
bool PayMonthCard(const std::shared_ptr<ChargePointInfo>& product, int diamonds) {
    if (!product || !OfferPayment::CanBuy()) return false;
    PaymentItems payload = BackEnd::NewPaymentItems();
    payload.set_diamond(static_cast<std::uint32_t>(diamonds));
    return OfferPayment::Pay(product->payID, payload);
}

// ---- UI_LoyaltyCard ----

void UI_LoyaltyCard::Init() {
    NimboSdk::Instance().TrackEvent("show_mouth_pack", "");
    const auto product = OfferPayment::ProductOfType(kNormalType);
    if (product) {
        WidgetSupport::SetText(Text_Price.get(), product->price_real);
        WidgetSupport::SetText(Text_OriginalPrice.get(), product->price_origin);
    }
    // The normal card never counts as bought, so its end time stays hidden and it can be bought again.
    ScreenControls::SetShown(Text_EndTime, false);
    ScreenControls::SetShown(Text_Desc_5_CN, false);
    ScreenControls::SetShown(Text_Desc_6_CN, false);
    // The flag has to be set before Init. In this mode the close button is hidden, the panel click
    // is cleared and the early return skips the back key, which leaves the claim as the one exit
    // wired here.
    if (mComeBackTag) {
        ScreenControls::SetShown(Btn_Free, true);
        ScreenControls::SetShown(Btn_Buy, false);
        ScreenControls::SetShown(Btn_Close, false);
        if (Panel) Panel->OnClick = nullptr;
        if (Btn_Free) Btn_Free->onClick().AddListener([this] { FreeClaim(); });
        return;
    }
    ScreenControls::SetShown(Btn_Free, false);
    // Without a product there is no price and nothing to pay, so the button is hidden.
    ScreenControls::SetShown(Btn_Buy, product != nullptr);
    ScreenControls::SetShown(Btn_Close, true);
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { Buy(); });
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { CloseWindow(); };
    RegisterBackKey([this] { CloseWindow(); });
}

void UI_LoyaltyCard::Start() {
    UI_LoyaltyCard_Generated::Start();
    if (!Text_EndTime) return;
    // The format is kept in a member because the label's text is replaced below; a format that is
    // already set is left alone.
    if (mRemainingFormatStr_.empty()) mRemainingFormatStr_ = WidgetSupport::LabelFormat(Text_EndTime.get());
    const GameManager* gm = LiveGameManager();
    Text_EndTime->SetText(
        engine::StringFormat::Format(mRemainingFormatStr_, gm ? VipMails::GetMonthCardRemaindTimeStr(*gm) : ""));
}

void UI_LoyaltyCard::Buy() {
    // A click that arrives while the window is closing starts no payment. Buying does not set
    // closed_, so the window stays open afterwards.
    if (closed_) return;
    PayMonthCard(OfferPayment::ProductOfType(kNormalType), kNormalDiamonds);
}

// The card starts and its diamonds are granted in this one step; the dialog only shows them.
void UI_LoyaltyCard::FreeClaim() {
    GameManager* gm = LiveGameManager();
    if (closed_ || !gm) return;
    // Set before anything is granted, so a second click cannot start the card or add the diamonds
    // again. It comes after the manager check, so a claim without a manager leaves the window
    // usable.
    closed_ = true;
    VipMails::StartMonthCard(*gm, false);
    FireRefreshEvent("RefreshMonthCard");
    // Saved after StartMonthCard, so that the stored section already holds the started card.
    gm->SaveSection("SaveMonthCardInfo", gm->mArchiveData_.get(), true, false);
    gm->GrantItems({ItemData::CreateDiamondItem(kNormalDiamonds)}, "gem_MonthCard", false);
    gm->GoodsChangeByTypeDoDot(5, "comeback_LayaltyCard", kNormalDiamonds, false);
    RefuseClicksUntilDestroyed();
    Close(true);
}

void UI_LoyaltyCard::CloseWindow() {
    // The close button, the panel and the back key all lead here, and only the first of them
    // closes the window.
    if (closed_) return;
    closed_ = true;
    CloseRefusingClicks();
}

void UI_LoyaltyCard::OnDestroy() {
    closed_ = true;
    UI_LoyaltyCard_Generated::OnDestroy();
}

// ---- UI_LoyaltyCard_CN ----

void UI_LoyaltyCard_CN::Init() {
    // Records that Init ran and the main menu may have been hidden; OnDestroy shows the menu again
    // only in that case.
    built_ = true;
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { CloseWindow(); });
    RegisterBackKey([this] { CloseWindow(); });
    GameManager* gm = LiveGameManager();
    if (gm) gm->ShowOrHideMainMenu(false);
    if (ProControl) ProControl->onClick().AddListener([this] { Flip(true); });
    if (LitControl) LitControl->onClick().AddListener([this] { Flip(false); });
    mDistinguishedChargeInfo = OfferPayment::ProductOfType(kDistinguishedType);
    mNormalChargeInfo = OfferPayment::ProductOfType(UI_LoyaltyCard::kNormalType);
    if (mNormalChargeInfo) {
        FillOwn(Text_OriginalPrice_Lit.get(), mNormalChargeInfo->price_origin);
        FillOwn(Text_Price_Lit.get(), mNormalChargeInfo->price_real);
    }
    if (mDistinguishedChargeInfo) {
        FillOwn(Text_OriginalPrice_Pro.get(), mDistinguishedChargeInfo->price_origin);
        FillOwn(Text_Price_Pro.get(), mDistinguishedChargeInfo->price_real);
    }
    // Read from one label and used for all four remaining-time labels, here and in Redraw.
    mRemainigFormatText = WidgetSupport::LabelFormat(Text_RemainingTime_LitBack.get());
    if (Btn_Buy_Lit)
        Btn_Buy_Lit->onClick().AddListener(
            [this] { PayMonthCard(mNormalChargeInfo, UI_LoyaltyCard::kNormalDiamonds); });
    if (Btn_Buy_Pro)
        Btn_Buy_Pro->onClick().AddListener([this] { PayMonthCard(mDistinguishedChargeInfo, kDistinguishedDiamonds); });
    // The labels read "--" until the first Redraw, which comes more than a second later.
    const std::string none = engine::StringFormat::Format(mRemainigFormatText, std::string("--"));
    for (engine::Text* t : {Text_RemainingTime_LitFront.get(), Text_RemainingTime_LitBack.get(),
                            Text_RemainingTime_ProFront.get(), Text_RemainingTime_ProBack.get()})
        WidgetSupport::SetText(t, none);
    ScreenControls::SetShown(LoyaltyCard_Lit ? LoyaltyCard_Lit->transform() : nullptr, "Card_Back", true);
    ScreenControls::SetShown(LoyaltyCard_Pro ? LoyaltyCard_Pro->transform() : nullptr, "Card_Back", true);
    // The finger hint shows only while the saved tutorial flag is unset, and stays hidden without
    // a game manager.
    ScreenControls::SetShown(Tutorial_Finger_up, gm && !gm->IsTutorMonthCard);
    NimboSdk::Instance().TrackEvent("show_month_card", "");
}

void UI_LoyaltyCard_CN::Update() {
    mInterval += static_cast<float>(engine::Time::deltaTime());
    // Frames of 0.4 s add up to 0.4, 0.8 and 1.2, so the third one redraws. The sum then restarts
    // at 0 and drops the extra 0.2, which makes the interval slightly longer than a second.
    if (mInterval <= 1.0f) return;
    mInterval = 0;
    Redraw();
}

void UI_LoyaltyCard_CN::Redraw() {
    const GameManager* gm = LiveGameManager();
    if (!gm) return;
    // One rule for both cards: a bought card shows its mark and remaining time and hides its buy
    // button, and a card not bought shows the button and "--". The back label's parent is visible
    // only for a bought card.
    const auto side = [this](bool bought, const std::string& remaining, engine::Button* buy,
                             const engine::Ref<engine::GameObject>& mark, engine::Text* front, engine::Text* back) {
        ScreenControls::SetShown(mark, bought);
        if (buy) buy->gameObject()->SetActive(!bought);
        const std::string text = engine::StringFormat::Format(mRemainigFormatText, bought ? remaining : "--");
        WidgetSupport::SetText(front, text);
        WidgetSupport::SetText(back, text);
        ShowParent(back, bought);
    };
    // The normal card is passed as not bought, so its buy button stays visible and its time stays
    // at "--".
    side(false, VipMails::GetMonthCardRemaindTimeStr(*gm), Btn_Buy_Lit.get(), Bought_Lit,
         Text_RemainingTime_LitFront.get(), Text_RemainingTime_LitBack.get());
    side(gm->IsBoughtDistinguishedMonthCard(), VipMails::GetDistinguishedMonthCardRemaindTimeStr(*gm),
         Btn_Buy_Pro.get(), Bought_Pro, Text_RemainingTime_ProFront.get(), Text_RemainingTime_ProBack.get());
}

void UI_LoyaltyCard_CN::Flip(bool distinguished) {
    // A reference, so the assignments below change the page of the card that was clicked and leave
    // the other card's page alone.
    int& page = distinguished ? mDistinguishedPageIndex : mNormalPageIndex;
    // Turning back to page 0 ends here, so only turns to page 1 are tracked: two clicks on one
    // card send one pair of events.
    if (page == 1) {
        page = 0;
        return;
    }
    page = 1;
    // Hidden at the turn; for a bought distinguished card the next Redraw shows it again.
    ShowParent(distinguished ? Text_RemainingTime_ProBack.get() : Text_RemainingTime_LitBack.get(), false);
    GameManager* gm = LiveGameManager();
    // The first turn of the distinguished card completes the tutorial. The flag is set before the
    // save so that it is stored, and the hint does not return when the window is opened again.
    if (distinguished && gm && !gm->IsTutorMonthCard) {
        gm->IsTutorMonthCard = true;
        gm->SaveArchiveData(false);
        ScreenControls::SetShown(Tutorial_Finger_up, false);
    }
    NimboSdk::Instance().TrackEvent(distinguished ? "flip_noble_card" : "flip_affordable_card", "");
    NimboSdk::Instance().TrackEvent("sum_flip", "");
}

void UI_LoyaltyCard_CN::CloseWindow() {
    if (closed_) return;
    closed_ = true;
    CloseRefusingClicks();
}

void UI_LoyaltyCard_CN::OnDestroy() {
    closed_ = true;
    // Undoes the hiding done in Init, whichever way the window goes away.
    if (GameManager* gm = LiveGameManager(); gm && built_) gm->ShowOrHideMainMenu(true);
    UI_LoyaltyCard_CN_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_LoyaltyCard);
ENGINE_REGISTER_TYPE(UI_LoyaltyCard_CN);

}  // namespace game
