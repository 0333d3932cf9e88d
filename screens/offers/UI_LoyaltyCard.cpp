/*
 * Shows the normal month card either for sale or as a free claim, chosen in Init by mComeBackTag.
 * The sale path goes through Buy to PayMonthCard, while the free path starts the card, saves it
 * and grants the diamonds itself in FreeClaim. The closed_ flag is shared by all the exits, so
 * that buying, claiming and closing do nothing once the window is on its way out. The tag has to
 * be set before Init, because Init reads it once.
 */
#include "screens/offers/UI_LoyaltyCard.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/RefreshEvent.h"
#include "model/items/ItemData.h"
#include "online/BackEnd.h"
#include "online/VipMails.h"
#include "platform/engine/StringFormat.h"
#include "platform/ui/PointerEventData.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/PayMonthCard.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void UI_LoyaltyCard::Init() {
    NimboSdk::Instance().TrackEvent("show_mouth_pack", "");
    const auto product = OfferPayment::ProductOfType(kNormalType);
    if (product) {
        WidgetSupport::SetText(Text_Price.get(), product->price_real);
        WidgetSupport::SetText(Text_OriginalPrice.get(), product->price_origin);
    }
    // The normal card never counts as bought, so its end time stays hidden and it can be bought again.
    UI_WindowBase::SetShown(Text_EndTime, false);
    UI_WindowBase::SetShown(Text_Desc_5_CN, false);
    UI_WindowBase::SetShown(Text_Desc_6_CN, false);
    // This branch returns before any close or back key handler is registered, which leaves the
    // claim button as the way to finish.
    if (mComeBackTag) {
        UI_WindowBase::SetShown(Btn_Free, true);
        UI_WindowBase::SetShown(Btn_Buy, false);
        UI_WindowBase::SetShown(Btn_Close, false);
        if (Panel) Panel->OnClick = nullptr;
        if (Btn_Free) Btn_Free->onClick().AddListener([this] { FreeClaim(); });
        return;
    }
    UI_WindowBase::SetShown(Btn_Free, false);
    // Without a product there is no price to charge, so the buy button is hidden instead of
    // showing one that leads nowhere.
    UI_WindowBase::SetShown(Btn_Buy, product != nullptr);
    UI_WindowBase::SetShown(Btn_Close, true);
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { Buy(); });
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { CloseWindow(); };
    RegisterBackKey([this] { CloseWindow(); });
}

void UI_LoyaltyCard::Start() {
    UI_LoyaltyCard_Generated::Start();
    if (!Text_EndTime) return;
    // The format is taken from the label before SetText below replaces the label's text with the
    // finished string.
    if (mRemainingFormatStr_.empty()) mRemainingFormatStr_ = WidgetSupport::LabelFormat(Text_EndTime.get());
    const GameManager* gm = LiveGameManager();
    Text_EndTime->SetText(
        engine::StringFormat::Format(mRemainingFormatStr_, gm ? VipMails::GetMonthCardRemaindTimeStr(*gm) : ""));
}

void UI_LoyaltyCard::Buy() {
    if (closed_) return;
    PayMonthCard(OfferPayment::ProductOfType(kNormalType), kNormalDiamonds);
}

// The card starts and its diamonds are granted in this one step; the dialog only shows them.
void UI_LoyaltyCard::FreeClaim() {
    GameManager* gm = LiveGameManager();
    if (closed_ || !gm) return;
    // Set before anything is granted, so a second click returns at the check above and cannot
    // grant the 300 diamonds twice.
    closed_ = true;
    // The card is started before the event and the save, so both run after the change.
    VipMails::StartMonthCard(*gm, false);
    FireRefreshEvent(RefreshGroups::kRefreshMonthCard);
    gm->SaveSection("SaveMonthCardInfo", gm->mArchiveData_.get(), true, false);
    gm->GrantItems({ItemData::CreateDiamondItem(kNormalDiamonds)}, "gem_MonthCard", false);
    gm->GoodsChangeByTypeDoDot(5, "comeback_LayaltyCard", kNormalDiamonds, false);
    RefuseClicksUntilDestroyed();
    Close(true);
}

void UI_LoyaltyCard::CloseWindow() {
    if (closed_) return;
    closed_ = true;
    CloseRefusingClicks();
}

void UI_LoyaltyCard::OnDestroy() {
    // Covers destruction that did not pass through CloseWindow or FreeClaim; a later call to
    // either returns at once.
    closed_ = true;
    UI_LoyaltyCard_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_LoyaltyCard);

}  // namespace game
