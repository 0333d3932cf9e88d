/*
 * Offers the battle pass for sale and closes itself once the purchase has come through. Init wires
 * the ways out and fills the labels a single time, from the pass's charge product and the running
 * season. Buying is left to BattlePass::BuyPass; its outcome comes back as a payload to
 * OnPaymentPayload. The close button, the panel, the back key and that payload all end in
 * CloseWindow, which closed_ lets run once.
 */
#include "screens/offers/UI_TokenBuy_Popup.h"

#include "ui_holders/UI_TokenBuy_Popup_Generated.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/links/OpenWindow.h"
#include "online/BackEnd.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/offers/BattlePass.h"
#include "screens/offers/OfferPayment.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <string>

namespace game {

void UI_TokenBuy_Popup::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { CloseWindow(); };
    if (Btn_YellowFull) Btn_YellowFull->onClick().AddListener([] { BattlePass::BuyPass(); });
    RegisterBackKey([this] { CloseWindow(); });
    ListenForPaymentPayloads();
    // mLastTag is read only here, so SetmLastTag must be called before Init to have an effect.
    UI_WindowBase::SetShown(Text_Unlock, !mLastTag);
    UI_WindowBase::SetShown(Text_MaxLevel, mLastTag);
    mChargeInfo = OfferPayment::ProductOfType(BattlePass::kChargeType);
    WidgetSupport::SetText(Text_Price.get(), mChargeInfo ? mChargeInfo->price_real : std::string());
    // A pass without a product cannot be bought here.
    if (!mChargeInfo) UI_WindowBase::SetShown(Btn_YellowFull, false);
    const GameRunningData* model = LiveRunningData();
    const BattlePassConfig* season = model ? model->mBattlePassConfig.get() : nullptr;
    // Without a season the label is hidden and RemainingOf is not called with a null season.
    UI_WindowBase::SetShown(Text_Event_Time, season != nullptr);
    if (season)
        WidgetSupport::SetText(Text_Event_Time.get(),
                               engine::StringFormat::Format(WidgetSupport::LabelFormat(Text_Event_Time.get()),
                                                            BattlePass::RemainingOf(season)));
}

void UI_TokenBuy_Popup::CloseWindow() {
    if (closed_) return;
    closed_ = true;
    if (Btn_Close) Btn_Close->SetInteractable(false);
    if (Panel) Panel->SetEnabled(false);
    CloseRefusingClicks();
}

void UI_TokenBuy_Popup::OnDestroy() {
    // Marks the window closed even when it is destroyed without CloseWindow, so a late payload
    // does nothing.
    closed_ = true;
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_TokenBuy_Popup_Generated::OnDestroy();
}

void UI_TokenBuy_Popup::OnPaymentPayload(const std::string& a) {
    // A payload that is not the pass's result leaves the offer open.
    if (BattlePass::IsPassResult(a)) CloseWindow();
}

ENGINE_REGISTER_TYPE(UI_TokenBuy_Popup);

}  // namespace game
