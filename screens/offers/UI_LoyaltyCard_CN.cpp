/*
 * Drives a window with two month cards, Lit for the normal one and Pro for the distinguished one,
 * each with a front, a back and a buy button. Init fetches both products, fills the prices and
 * puts a placeholder in the time labels. Update then calls Redraw about once a second to bring the
 * bought state and remaining time up to date, while Flip tracks which side of each card is
 * showing. Init hides the main menu and OnDestroy brings it back, with built_ linking the two.
 */
#include "screens/offers/UI_LoyaltyCard_CN.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/RefreshEvent.h"
#include "online/BackEnd.h"
#include "online/VipMails.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/PayMonthCard.h"
#include "screens/offers/UI_LoyaltyCard.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

// Formats the value into the label's own text, so each price label keeps its own wording around
// the number.
void FillOwn(engine::Text* label, const std::string& value) {
    if (label) label->SetText(engine::StringFormat::Format(WidgetSupport::LabelFormat(label), value));
}

// Switches the label's parent object, so whatever else sits under that parent appears and
// disappears with the time.
void ShowParent(engine::Text* label, bool shown) {
    if (!label) return;
    if (engine::Transform* parent = label->transform()->parent()) UI_WindowBase::SetShown(parent, shown);
}

}  // namespace

void UI_LoyaltyCard_CN::Init() {
    // Tells OnDestroy that Init ran, so the main menu is shown again only by a window that reached
    // the point of hiding it.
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
    // Read before the loop below overwrites this same label; the one format then serves all four
    // time labels.
    mRemainigFormatText = WidgetSupport::LabelFormat(Text_RemainingTime_LitBack.get());
    if (Btn_Buy_Lit)
        Btn_Buy_Lit->onClick().AddListener(
            [this] { PayMonthCard(mNormalChargeInfo, UI_LoyaltyCard::kNormalDiamonds); });
    if (Btn_Buy_Pro)
        Btn_Buy_Pro->onClick().AddListener([this] { PayMonthCard(mDistinguishedChargeInfo, kDistinguishedDiamonds); });
    const std::string none = engine::StringFormat::Format(mRemainigFormatText, std::string("--"));
    for (engine::Text* t : {Text_RemainingTime_LitFront.get(), Text_RemainingTime_LitBack.get(),
                            Text_RemainingTime_ProFront.get(), Text_RemainingTime_ProBack.get()})
        WidgetSupport::SetText(t, none);
    UI_WindowBase::SetShown(LoyaltyCard_Lit ? LoyaltyCard_Lit->transform() : nullptr, "Card_Back", true);
    UI_WindowBase::SetShown(LoyaltyCard_Pro ? LoyaltyCard_Pro->transform() : nullptr, "Card_Back", true);
    // The finger shows only while IsTutorMonthCard is still false, and stays hidden when there is
    // no GameManager.
    UI_WindowBase::SetShown(Tutorial_Finger_up, gm && !gm->IsTutorMonthCard);
    NimboSdk::Instance().TrackEvent("show_month_card", "");
}

void UI_LoyaltyCard_CN::Update() {
    // mInterval starts at 2.0, so the first frame already passes the test and draws. After that it
    // restarts from 0 and drops the excess: 0.98 plus a frame of 0.05 gives 1.03, which redraws
    // and resets.
    mInterval += static_cast<float>(engine::Time::deltaTime());
    if (mInterval <= 1.0f) return;
    mInterval = 0;
    Redraw();
}

void UI_LoyaltyCard_CN::Redraw() {
    const GameManager* gm = LiveGameManager();
    if (!gm) return;
    // Applies one bought state to a whole card: the mark and the buy button are opposites, and
    // both time labels get the same text, which is "--" when the card is not bought.
    const auto side = [this](bool bought, const std::string& remaining, engine::Button* buy,
                             const engine::Ref<engine::GameObject>& mark, engine::Text* front, engine::Text* back) {
        UI_WindowBase::SetShown(mark, bought);
        if (buy) UI_WindowBase::SetShown(buy, !bought);
        const std::string text = engine::StringFormat::Format(mRemainigFormatText, bought ? remaining : "--");
        WidgetSupport::SetText(front, text);
        WidgetSupport::SetText(back, text);
        ShowParent(back, bought);
    };
    // The normal card is passed as not bought, so it keeps its buy button, shows "--" and hides
    // the parent of its back label.
    side(false, VipMails::GetMonthCardRemaindTimeStr(*gm), Btn_Buy_Lit.get(), Bought_Lit,
         Text_RemainingTime_LitFront.get(), Text_RemainingTime_LitBack.get());
    side(gm->IsBoughtDistinguishedMonthCard(), VipMails::GetDistinguishedMonthCardRemaindTimeStr(*gm),
         Btn_Buy_Pro.get(), Bought_Pro, Text_RemainingTime_ProFront.get(), Text_RemainingTime_ProBack.get());
}

void UI_LoyaltyCard_CN::Flip(bool distinguished) {
    // A reference, so the assignments below change the page of the chosen card and leave the other
    // card alone.
    int& page = distinguished ? mDistinguishedPageIndex : mNormalPageIndex;
    // Turning back to the front only resets the page; the tutorial step and the tracking events
    // belong to the turn from 0 to 1.
    if (page == 1) {
        page = 0;
        return;
    }
    page = 1;
    // The back time is hidden at the start of the turn; the next Redraw shows it again if the card
    // is bought.
    ShowParent(distinguished ? Text_RemainingTime_ProBack.get() : Text_RemainingTime_LitBack.get(), false);
    GameManager* gm = LiveGameManager();
    // The first turn of the Pro card ends the tutorial. The flag is set and saved here, so later
    // turns skip this block and Init no longer shows the finger.
    if (distinguished && gm && !gm->IsTutorMonthCard) {
        gm->IsTutorMonthCard = true;
        gm->SaveArchiveData(false);
        UI_WindowBase::SetShown(Tutorial_Finger_up, false);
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
    // Runs on every way of destroying the window, not just through CloseWindow, so the main menu
    // does not stay hidden.
    if (GameManager* gm = LiveGameManager(); gm && built_) gm->ShowOrHideMainMenu(true);
    UI_LoyaltyCard_CN_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_LoyaltyCard_CN);

}  // namespace game
