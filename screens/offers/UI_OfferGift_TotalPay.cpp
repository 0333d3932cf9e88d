/*
 * Shows how much the player has spent against a ladder of reward tiers and closes itself when the
 * event ends. Init prepares the labels and the end time, then InitRewardsData builds the tier list
 * and the bar, and InitPayItems makes one row per tier from that list, so their order matters.
 * Update runs the countdown about once a second. The rule panel has its own open and close path,
 * guarded by isRuleAct, which the back key respects too.
 */
#include "screens/offers/UI_OfferGift_TotalPay.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/GameDataTables.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/links/OpenWindow.h"
#include "model/records/Cents.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/Bg_TotalPay_UnclaimedSAComponent.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/TotalPayRules.h"
#include "screens/offers/TotalPaySupply.h"
#include "screens/offers/TotalPayTier.h"
#include "screens/offers/UI_OfferGift_Custom.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/PopupPanel.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace game {

namespace {

// Only the bar's height follows the tiers; its width stays fixed.
constexpr float kBarWidth = 80;

}  // namespace

std::string UI_OfferGift_TotalPay::GetTimeStr(std::int64_t seconds) {
    return UI_OfferGift_Custom::TimeText(seconds);
}

void UI_OfferGift_TotalPay::Init() {
    GameManager* gm = LiveGameManager();
    // The manager is part of the condition because the offset is read from it in the block below.
    const bool notch = NimboSdk::Instance().HasNotch() && gm;
    if (notch) {
        for (engine::RectTransform* moved : {TitleGroup.get(), TotalPay_GiftList.get()})
            if (moved) moved->SetAnchoredPosition(moved->anchoredPosition() - engine::Vector2(0, gm->mNotchAdaptY_));
        UI_WindowBase::SetShown(EmptyItem, true);
        if (EmptyItem) EmptyItem->SetSizeDelta(engine::Vector2(100, gm->mNotchAdaptY_));
    }
    NimboSdk::Instance().TrackEvent("Recharge_show", "");
    // Read once and kept, because Update overwrites the label with finished text and the format
    // could not be taken from it afterwards.
    mTimeStr = Localizer::Get(WidgetSupport::LabelFormat(Text_TimeRemaining.get()));
    if (Panel_TotalPay_Rule)
        if (auto* group = Panel_TotalPay_Rule->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
    if (Popup_Rule) Popup_Rule->SetLocalScale({0, 0, 0});
    UI_WindowBase::SetShown(Panel_TotalPay_Rule, false);
    UI_WindowBase::SetShown(Bg_TotalPay_Unclaimed, false);
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    // Milliseconds become whole seconds, the unit the countdown works in: 5999 gives 5. Zero means
    // there is no event data, and Update then runs no countdown.
    mEndTime = model && model->mTotalPayData ? static_cast<std::int64_t>(model->mTotalPayData->endtime() / 1000) : 0;
    // Hidden by default; InitRewardsData shows it only when a further tier is still ahead, so this
    // has to come first.
    UI_WindowBase::SetShown(Text_TotalPay_NextNum, false);
    InitBtnListener();
    InitRewardsData();
    InitPayItems();
    // Has to follow InitPayItems: rows cloned later under the same parent would land behind the
    // spacer and leave it in the middle of the list.
    if (notch && EmptyItem) EmptyItem->SetSiblingIndex(EmptyItem->parent()->childCount() - 1);
}

void UI_OfferGift_TotalPay::InitBtnListener() {
    // The back key peels off one layer at a time. During the rule panel's animation it does
    // nothing, with the panel open it closes the panel, and otherwise it leaves the window.
    RegisterBackKey([this] {
        if (isRuleAct) return;
        if (Panel_TotalPay_Rule && Panel_TotalPay_Rule->gameObject()->activeSelf()) {
            ToggleRule();
            return;
        }
        Leave();
    });
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { Leave(); });
    if (Btn_Info) Btn_Info->onClick().AddListener([this] { ToggleRule(); });
    if (Btn_Close_Rule) Btn_Close_Rule->onClick().AddListener([this] { ToggleRule(); });
    if (Panel_TotalPay_Rule) Panel_TotalPay_Rule->OnClick = [this](engine::PointerEventData&) { ToggleRule(); };
}

// Ignores taps until the running animation ends. The flag is raised here and dropped in
// OprateRuleDes, either by the animation's callback or at once when there is nothing to animate.
void UI_OfferGift_TotalPay::ToggleRule() {
    if (isRuleAct) return;
    isRuleAct = true;
    OprateRuleDes();
}

void UI_OfferGift_TotalPay::OprateRuleDes() {
    UI_EventExtend* panel = Panel_TotalPay_Rule.get();
    engine::Transform* body = Popup_Rule.get();
    if (!panel || !body) {
        // Without this reset a missing panel would leave the flag raised, and the back key would
        // be ignored from then on.
        isRuleAct = false;
        return;
    }
    TogglePopupPanel(*panel, *body, Btn_Close_Rule.get(), *gameObject(), [this] { isRuleAct = false; });
}

void UI_OfferGift_TotalPay::InitRewardsData() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    const auto product = TotalPaySupply::SupplyGold();
    const std::int64_t sum = gm ? gm->mTotalPayValue_ : 0;
    if (Text_Title_TotalPayNum)
        Text_Title_TotalPayNum->SetText(
            ScreenControls::FormatText(Localizer::Get(WidgetSupport::LabelFormat(Text_Title_TotalPayNum.get())),
                                       TotalPaySupply::PriceWith(TotalPayRules::Amount(sum, false))));
    mPayRewardDataList.clear();
    // The title already shows the sum by now. Without event data or a product the list stays
    // empty, so InitPayItems adds no rows and the bar is left untouched.
    if (!model || !model->mTotalPayData || !product) return;
    for (auto& tier : TotalPayRules::Tiers(*model->mTotalPayData, product->price_cents))
        mPayRewardDataList.push_back(std::make_shared<TotalPayTier>(std::move(tier)));
    // Segments and Fill work on plain tiers, while the window holds shared ones that the rows also
    // point to, hence the copy.
    std::vector<TotalPayTier> tiers;
    for (const auto& t : mPayRewardDataList) tiers.push_back(*t);
    const std::vector<float> segments = TotalPayRules::Segments(tiers);
    // The bar is as long as its segments together: lengths of 100, 150 and 150 give a height of
    // 400.
    float height = 0;
    for (const float s : segments) height += s;
    if (Slider_TotalPay)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(Slider_TotalPay->transform()))
            rect->SetSizeDelta(engine::Vector2(kBarWidth, height));
    // Keeps -1 unless Fill reports a tier still to reach. In that case the description gives way
    // to the missing amount: with 1200 cents spent and a threshold of 2000, the label is given
    // 800.
    int next = -1;
    const float fill = TotalPayRules::Fill(tiers, segments, sum, &next);
    if (next >= 0) {
        UI_WindowBase::SetShown(Text_Desc, false);
        UI_WindowBase::SetShown(Text_TotalPay_NextNum, true);
        const std::int64_t left = tiers[static_cast<std::size_t>(next)].thresholdCents - sum;
        if (Text_TotalPay_NextNum)
            Text_TotalPay_NextNum->SetText(
                ScreenControls::FormatText(Localizer::Get(WidgetSupport::LabelFormat(Text_TotalPay_NextNum.get())),
                                           TotalPaySupply::PriceWith(TotalPayRules::Amount(left, true))));
    }
    if (Slider_TotalPay) Slider_TotalPay->SetValue(fill);
}

void UI_OfferGift_TotalPay::InitPayItems() {
    if (!Bg_TotalPay_Unclaimed) return;
    for (const auto& tier : mPayRewardDataList) {
        engine::GameObject* copy =
            engine::Object::Instantiate(Bg_TotalPay_Unclaimed.get(), Bg_TotalPay_Unclaimed->transform()->parent());
        auto* row = copy->AddComponent<Bg_TotalPay_UnclaimedSAComponent>();
        // The tier is handed over before the copy is activated, so the row has its data by the
        // time it goes live.
        row->mData = tier;
        copy->SetActive(true);
        mRows.emplace_back(row);
    }
}

void UI_OfferGift_TotalPay::Update() {
    UI_OfferGift_TotalPay_Generated::Update();
    // Covers both a window without an end time (0) and one whose countdown has already run out
    // (-1).
    if (mEndTime < 1) return;
    mTimeInterval += static_cast<float>(engine::Time::deltaTime());
    if (mTimeInterval <= 1.0f) return;
    // Reset to zero rather than reduced by one second, so the steps are slightly longer than a
    // second. That is harmless, as the time left is taken from the server clock and not summed up
    // here.
    mTimeInterval = 0;
    const std::int64_t left = mEndTime - static_cast<std::int64_t>(ServerClock::GetTimeStamp(false));
    // With an end at 1000, a clock of 999 still shows one second, and 1000 closes the window.
    if (left < 1) {
        // Stops later frames from calling Leave again while the window is closing.
        mEndTime = -1;
        Leave();
        return;
    }
    if (Text_TimeRemaining) Text_TimeRemaining->SetText(ScreenControls::FormatText(mTimeStr, GetTimeStr(left)));
}

void UI_OfferGift_TotalPay::Leave() {
    CloseRefusingClicks();
}

ENGINE_REGISTER_TYPE(UI_OfferGift_TotalPay);

}  // namespace game
