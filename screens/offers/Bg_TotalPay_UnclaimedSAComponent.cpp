/*
 * Shows one tier of the total-payment offer and hands out its rewards once the player's paid total
 * reaches the threshold. Start builds the icons and sets the first state, and Claim moves the row
 * to its claimed state. Both the paid total and the list of claimed tiers live in GameManager, so
 * the row derives its state from there and keeps only its icons and the name of its box animation.
 * mData must be set before Start, which otherwise wires and draws nothing.
 */
#include "screens/offers/Bg_TotalPay_UnclaimedSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/TotalPayRules.h"
#include "screens/offers/TotalPaySupply.h"
#include "screens/offers/UI_OfferGift_Custom.h"
#include "screens/offers/UI_OfferGift_TotalPay.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/PopupPanel.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

constexpr float kRewardScale = 0.8f;

// Shared by the storage call and the reward dialog, so both carry the same reason.
constexpr const char* kReason = "gem_TotalPay";

}  // namespace

void Bg_TotalPay_UnclaimedSAComponent::Start() {
    if (!mData) return;
    if (auto* claim = ScreenControls::Find<engine::Button>(transform(), "Btn_Claim"))
        claim->onClick().AddListener([this] { Claim(); });
    InitUI();
    RefreshStatus(false);
}

void Bg_TotalPay_UnclaimedSAComponent::InitUI() {
    engine::Transform* root = transform();
    if (auto* label = ScreenControls::Find<engine::Text>(root, "Text_Chest_PayNum"))
        label->SetText(TotalPaySupply::PriceWith(TotalPayRules::Amount(mData->thresholdCents, false)));
    engine::Transform* list = root->Find("RewardList");
    for (const auto& reward : mData->data.mAwardList_) {
        engine::Component* icon = GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(reward));
        if (!icon) continue;
        icon->transform()->SetParent(list, false);
        icon->transform()->SetLocalScale(engine::Vector3(kRewardScale, kRewardScale, kRewardScale));
        // Equipment icons have their own control switched off here, while icons of other items
        // keep theirs.
        if (dynamic_cast<BaseEquipmentData*>(reward.get()))
            if (auto* button = icon->GetComponent<engine::Selectable>()) button->SetInteractable(false);
        // Kept so that OnDestroy can give each icon back to the pool.
        mRewardItems.emplace_back(icon->gameObject());
    }
}

// The threshold itself counts: with thresholdCents at 500, a total of 500 is reached and 499 is
// not. Both values must be in the same unit.
bool Bg_TotalPay_UnclaimedSAComponent::IsReached() const {
    const GameManager* gm = LiveGameManager();
    return mData && gm && gm->mTotalPayValue_ >= mData->thresholdCents;
}

bool Bg_TotalPay_UnclaimedSAComponent::IsClaimed() const {
    const GameManager* gm = LiveGameManager();
    if (!mData || !gm) return false;
    const auto& claimed = gm->mTotalPayRewardGettedIndexs_;
    // Tiers are matched by their mIndex_ and not by position in the list, so the order of claiming
    // doesn't matter.
    return std::find(claimed.begin(), claimed.end(), mData->data.mIndex_) != claimed.end();
}

// With a follow-up, name plays first and then is queued behind it on the same track, looping.
// mBoxAnimation records the one the box ends on, even when no skeleton is found.
void Bg_TotalPay_UnclaimedSAComponent::PlayBox(const char* name, bool loop, const char* then) {
    mBoxAnimation = then ? then : name;
    engine::Transform* box = transform()->Find("Box");
    auto* skeleton = box ? box->GetComponent<engine::SkeletonGraphic>() : nullptr;
    engine::AnimationState* state = skeleton ? skeleton->animationState() : nullptr;
    if (!state) return;
    state->SetAnimation(0, name, loop);
    if (then) state->AddAnimation(0, then, true, 0);
}

// The row is in one of three states: not reached, claimable or claimed. The flag matters only for
// the last: a fresh claim plays "bx4" once before settling on "bx5", while a row opened already
// claimed starts on "bx5".
void Bg_TotalPay_UnclaimedSAComponent::RefreshStatus(bool animate) {
    engine::Transform* root = transform();
    if (!IsReached()) {
        UI_WindowBase::SetShown(root, "Btn_Claim", false);
        UI_WindowBase::SetShown(root, "Btn_Unclaimed", true);
        PlayBox("bx1", true, nullptr);
    } else if (!IsClaimed()) {
        UI_WindowBase::SetShown(root, "Btn_Unclaimed", false);
        UI_WindowBase::SetShown(root, "Btn_Claim", true);
        UI_WindowBase::SetShown(root, "Bg_TotalPay_Claim", true);
        PlayBox("bx3", true, nullptr);
    } else {
        UI_WindowBase::SetShown(root, "Btn_Unclaimed", false);
        UI_WindowBase::SetShown(root, "Btn_Claim", false);
        UI_WindowBase::SetShown(root, "Bg_TotalPay_Claimed", true);
        if (animate)
            PlayBox("bx4", false, "bx5");
        else
            PlayBox("bx5", true, nullptr);
    }
}

// Returns true only when this call made the claim. The tier is marked before anything is granted,
// so a second call stops at IsClaimed.
bool Bg_TotalPay_UnclaimedSAComponent::Claim() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!mData || !model || !IsReached() || IsClaimed()) return false;
    const int index = mData->data.mIndex_;
    gm->mTotalPayRewardGettedIndexs_.push_back(index);
    // Stored with the claim, so a claim never outlives its grant; the dialog only shows what was stored.
    std::vector<std::shared_ptr<BaseItemData>> granted;
    for (const auto& reward : mData->data.mAwardList_) {
        auto* random = dynamic_cast<ItemData*>(reward.get());
        if (random && random->IsRandomItem()) {
            // A random item is replaced by what it draws, and the draw is made once here so that
            // storage and dialog use the same items. One plain item plus a random one drawing
            // three gives four entries.
            for (const auto& drawn : random->GetRandomList())
                if (drawn) granted.push_back(drawn);
        } else if (reward) {
            granted.push_back(reward);
        }
    }
    for (const auto& item : granted) model->AddBaseItemToStorage(item, true, kReason);
    // Saved after both the mark and the storage calls, so the two are in place when the section is
    // written.
    gm->SaveSection("SaveTotalPayData", gm->mArchiveData_.get(), true, false);
    gm->Sync();
    gm->UpLoadUserData(false);
    RefreshStatus(true);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kCheckTotalPayMark);
    // The list is captured by value and the row isn't captured at all, so the delayed dialog still
    // works if the row is destroyed in the meantime.
    BackEnd::PushActionDelay(
        [granted] {
            OpenWindow<UI_GotItem>(WindowNames::kUI_GotItem, WidgetSupport::kPopUp, [&](UI_GotItem& dialog) {
                dialog.InitWithData(BaseItemView::Of(granted), true, false, kReason);
            });
        },
        UI_OfferGift_TotalPay::kRewardDialogDelay);
    // The event name counts from one: index 0 is tracked as "Recharge_1".
    NimboSdk::Instance().TrackEvent(fmt::format("Recharge_{}", index + 1), "");
    // Only plain items are reported here; equipment fails the cast and is passed over.
    for (const auto& item : granted)
        if (const auto* plain = dynamic_cast<const ItemData*>(item.get()); plain && !plain->IsRandomItem())
            gm->GoodsChangeByTypeDoDot(static_cast<int>(plain->mItemType_()), "offerGift_totalPay", item->mCount_(),
                                       true);
    return true;
}

// Icons came from GameManager and go back to the pool instead of being left to the row; a
// reference that is no longer set is skipped.
void Bg_TotalPay_UnclaimedSAComponent::OnDestroy() {
    for (auto& icon : mRewardItems)
        if (icon) WidgetSupport::ReturnToPool(icon.get());
    mRewardItems.clear();
}

ENGINE_REGISTER_TYPE(Bg_TotalPay_UnclaimedSAComponent);

}  // namespace game
