/*
 * Runs the cumulative-spending window: rules that turn the event and the spent sum into tiers and
 * a bar, a row for each tier, and the window around them. Init must build the tier list in
 * InitRewardsData before InitPayItems copies a row for each tier, and the rows share those tier
 * objects. A row takes its state from GameManager's spent sum and its list of claimed indexes, so
 * Claim adds to that list first and redraws afterwards. Amounts stay in whole cents until
 * PriceWith puts them into the store's price text. Update counts down and closes the window when
 * the event ends.
 */
#include "screens/offers/TotalPay.h"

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
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/UI_OfferGift_Custom.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/PopupPanel.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace game {

namespace {

constexpr int kSupplyGold = 1;
// Bar lengths: the stretch up to the first tier, the stretch up to a later one, and the addition
// for each further line of rewards in between.
constexpr float kFirstSegment = 70;
constexpr float kSegment = 129;
constexpr float kSegmentPerLine = 104;
constexpr float kBarWidth = 80;
constexpr float kRewardScale = 0.8f;
constexpr const char* kReason = "gem_TotalPay";

std::shared_ptr<ChargePointInfo> SupplyGold() {
    return OfferPayment::ProductOfType(kSupplyGold);
}

// The supply's price text with `amount` in place of its number.
std::string PriceWith(const std::string& amount) {
    // Without a product there is no price text to borrow, so the bare number is returned.
    const auto product = SupplyGold();
    return product ? GameRunningData::ReplacePrice2(product->price_real, amount) : amount;
}

}  // namespace

// ---- TotalPayRules ----

std::int64_t TotalPayRules::ThresholdCents(float tableDollars, std::int64_t supplyGoldCents) {
    // A table value of 5 with the supply at 198 cents gives 5 × 198 / 99 = 10 currency units,
    // which Cents::Of turns into cents. At 99 cents the table value stands unchanged.
    return Cents::Of(static_cast<double>(tableDollars) * static_cast<double>(supplyGoldCents) / 99.0);
}

// Rewards and thresholds are scaled by the same ratio of the supply's price to 99 cents. A table
// that cannot be read is logged here, so the exception does not reach the window.
std::vector<TotalPayTier> TotalPayRules::Tiers(const TotalPay& event, std::int64_t supplyGoldCents) {
    std::vector<TotalPayTier> tiers;
    try {
        const VornGameData vorn = BaseItemData::GetVornData();
        const int rows = vorn.GetGameDataCount(VornGameDataId::GD_TYPE_Topup_Award);
        const float rate = static_cast<float>(static_cast<double>(supplyGoldCents) / 99.0);
        // One index serves both the table row and the event's reward list, so the shorter of the
        // two sets the number of tiers.
        for (int i = 0; i < rows && i < event.totalpayrewards_size(); ++i) {
            TotalPayTier& tier = tiers.emplace_back();
            tier.data.Init(i, event.totalpayrewards(i), rate);
            const float dollars = vorn.GetGameDataFloat(VornGameDataId::GD_TYPE_Topup_Award, i,
                                                        VornGameDataId::GD_ID_Topup_Award_Pay_Float);
            tier.thresholdCents = ThresholdCents(dollars, supplyGoldCents);
        }
    } catch (const std::exception& e) {
        engine::Log::Warningf("TotalPay: table 63 cannot be read: {}", e.what());
    }
    return tiers;
}

// The result has one entry for each tier, in tier order; Fill and the slider's height both rely on
// that.
std::vector<float> TotalPayRules::Segments(const std::vector<TotalPayTier>& tiers) {
    std::vector<float> segments;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (i == 0) {
            segments.push_back(kFirstSegment);
            continue;
        }
        // The stretch up to a tier runs past the rewards of the tier before it, so that tier's
        // count sets the length. Seven rewards take three lines, two of them extra: 129 + 2 × 104
        // = 337. An empty list counts as one line.
        const int n = std::max<int>(1, static_cast<int>(tiers[i - 1].data.mAwardList_.size()));
        const int extraLines = (n - 1) / 3;  // three rewards to a line
        segments.push_back(kSegment + kSegmentPerLine * static_cast<float>(extraLines));
    }
    return segments;
}

// Adds the full share of each reached tier and a partial share of the first unreached one. With
// thresholds 100 and 300, segments 70 and 129 and a sum of 200, the bar stands at (70 + 0.5 × 129)
// / 199, about 0.68, and nextTier is 1. The loop stops at the first unreached tier, so thresholds
// are expected in rising order.
float TotalPayRules::Fill(const std::vector<TotalPayTier>& tiers, const std::vector<float>& segments, std::int64_t sum,
                          int* nextTier) {
    if (nextTier) *nextTier = -1;
    float height = 0;
    for (const float s : segments) height += s;
    // No tiers means no height; returning here avoids dividing by zero.
    if (height <= 0) return 0;
    float value = 0;
    std::int64_t previous = 0;
    for (std::size_t i = 0; i < tiers.size() && i < segments.size(); ++i) {
        const std::int64_t threshold = tiers[i].thresholdCents;
        if (sum >= threshold) {
            value += segments[i] / height;
            previous = threshold;
            continue;
        }
        // With nothing spent nextTier stays -1, and the window then keeps its general description
        // instead of a remaining amount.
        if (sum > 0) {
            if (nextTier) *nextTier = static_cast<int>(i);
            // At this point previous <= sum < threshold, so the divisor is above 0 and the part
            // lies below 1.
            const double part = static_cast<double>(sum - previous) / static_cast<double>(threshold - previous);
            value += static_cast<float>(part) * segments[i] / height;
        }
        break;
    }
    // The shares are rounded floats, and their total may land slightly above 1 when every tier is
    // reached.
    return std::clamp(value, 0.0f, 1.0f);
}

std::string TotalPayRules::Amount(std::int64_t cents, bool twoDecimals) {
    if (!twoDecimals) return Cents::Text(cents);
    // The sign is written apart from the digits, because -5 / 100 is 0 and would lose it; -5 cents
    // reads "-0.05".
    const std::int64_t whole = std::llabs(cents);
    return fmt::format("{}{}.{:02}", cents < 0 ? "-" : "", whole / 100, whole % 100);
}

// ---- the tier row ----

void Bg_TotalPay_UnclaimedSAComponent::Start() {
    // InitPayItems sets the tier after adding the component. Without one there is nothing to draw
    // or claim, and InitUI would read through a null pointer.
    if (!mData) return;
    if (auto* claim = ScreenControls::Find<engine::Button>(transform(), "Btn_Claim"))
        claim->onClick().AddListener([this] { Claim(); });
    InitUI();
    RefreshStatus(false);
}

// Writes the threshold as a store price and hangs one icon under RewardList for each reward.
// Rewards for which no icon can be made are left out of the display, but Claim still grants them.
void Bg_TotalPay_UnclaimedSAComponent::InitUI() {
    engine::Transform* root = transform();
    if (auto* label = ScreenControls::Find<engine::Text>(root, "Text_Chest_PayNum"))
        label->SetText(PriceWith(TotalPayRules::Amount(mData->thresholdCents, false)));
    engine::Transform* list = root->Find("RewardList");
    for (const auto& reward : mData->data.mAwardList_) {
        engine::Component* icon = GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(reward));
        if (!icon) continue;
        icon->transform()->SetParent(list, false);
        icon->transform()->SetLocalScale(engine::Vector3(kRewardScale, kRewardScale, kRewardScale));
        // Equipment icons lose their own click here; the icons of other items are left as they
        // were created.
        if (dynamic_cast<BaseEquipmentData*>(reward.get()))
            if (auto* button = icon->GetComponent<engine::Selectable>()) button->SetInteractable(false);
        // Kept so that OnDestroy can hand the icon back to the pool.
        mRewardItems.emplace_back(icon->gameObject());
    }
}

// A sum equal to the threshold is enough, as in Fill. Without a tier or a manager the row counts
// as not reached.
bool Bg_TotalPay_UnclaimedSAComponent::IsReached() const {
    const GameManager* gm = LiveGameManager();
    return mData && gm && gm->mTotalPayValue_ >= mData->thresholdCents;
}

// Claims are kept as tier indexes, so the tier's mIndex_ must keep meaning the same tier for as
// long as the list is stored.
bool Bg_TotalPay_UnclaimedSAComponent::IsClaimed() const {
    const GameManager* gm = LiveGameManager();
    if (!mData || !gm) return false;
    const auto& claimed = gm->mTotalPayRewardGettedIndexs_;
    return std::find(claimed.begin(), claimed.end(), mData->data.mIndex_) != claimed.end();
}

// Plays one animation on the box, and with `then` queues a second, looping one behind it on the
// same track.
void Bg_TotalPay_UnclaimedSAComponent::PlayBox(const char* name, bool loop, const char* then) {
    // Records the animation that the box ends up in, even when the row has no skeleton to play it.
    mBoxAnimation = then ? then : name;
    engine::Transform* box = transform()->Find("Box");
    auto* skeleton = box ? box->GetComponent<engine::SkeletonGraphic>() : nullptr;
    engine::AnimationState* state = skeleton ? skeleton->animationState() : nullptr;
    if (!state) return;
    state->SetAnimation(0, name, loop);
    if (then) state->AddAnimation(0, then, true, 0);
}

// Unreached is tested before claimed, so a tier below its threshold shows as unclaimed whatever
// the claimed list holds.
void Bg_TotalPay_UnclaimedSAComponent::RefreshStatus(bool animate) {
    engine::Transform* root = transform();
    if (!IsReached()) {
        ScreenControls::SetShown(root, "Btn_Claim", false);
        ScreenControls::SetShown(root, "Btn_Unclaimed", true);
        PlayBox("bx1", true, nullptr);
    } else if (!IsClaimed()) {
        ScreenControls::SetShown(root, "Btn_Unclaimed", false);
        ScreenControls::SetShown(root, "Btn_Claim", true);
        ScreenControls::SetShown(root, "Bg_TotalPay_Claim", true);
        PlayBox("bx3", true, nullptr);
    } else {
        ScreenControls::SetShown(root, "Btn_Unclaimed", false);
        ScreenControls::SetShown(root, "Btn_Claim", false);
        ScreenControls::SetShown(root, "Bg_TotalPay_Claimed", true);
        // Only a fresh claim plays the bx4 transition; a tier claimed earlier goes straight to the
        // bx5 loop.
        if (animate)
            PlayBox("bx4", false, "bx5");
        else
            PlayBox("bx5", true, nullptr);
    }
}

// Marks, stores and saves the claim, then redraws the row and schedules the dialog. Returns false
// and changes nothing when the tier is unreached, already claimed or has no data to work on.
bool Bg_TotalPay_UnclaimedSAComponent::Claim() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!mData || !model || !IsReached() || IsClaimed()) return false;
    const int index = mData->data.mIndex_;
    // From here on IsClaimed is true, so a second click before the button is hidden is refused.
    gm->mTotalPayRewardGettedIndexs_.push_back(index);
    // Stored with the claim, so a claim never outlives its grant; the dialog only shows what was stored.
    std::vector<std::shared_ptr<BaseItemData>> granted;
    for (const auto& reward : mData->data.mAwardList_) {
        auto* random = dynamic_cast<ItemData*>(reward.get());
        // A random item is replaced by what it draws. The draw is made once and kept in `granted`,
        // so storage, dialog and tracking all refer to the same items.
        if (random && random->IsRandomItem()) {
            for (const auto& drawn : random->GetRandomList())
                if (drawn) granted.push_back(drawn);
        } else if (reward) {
            granted.push_back(reward);
        }
    }
    for (const auto& item : granted) model->AddBaseItemToStorage(item, true, kReason);
    // Saving comes after both the index and the rewards have been written, so that both are in
    // place when the data is stored and uploaded.
    gm->SaveSection("SaveTotalPayData", gm->mArchiveData_.get(), true, false);
    gm->Sync();
    gm->UpLoadUserData(false);
    // The row reads the claimed list again, so this must follow the push above.
    RefreshStatus(true);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", "CheckTotalPayMark");
    // The list is captured by value and the row is not captured at all, because the window may be
    // closed before the delay is over.
    BackEnd::PushActionDelay(
        [granted] {
            OpenWindow<UI_GotItem>("UI_GotItem", "PopUp", [&](UI_GotItem& dialog) {
                dialog.InitWithData(BaseItemView::Of(granted), true, false, kReason);
            });
        },
        UI_OfferGift_TotalPay::kRewardDialogDelay);
    // Event names count from 1: tier index 0 is sent as "Recharge_1".
    NimboSdk::Instance().TrackEvent(fmt::format("Recharge_{}", index + 1), "");
    for (const auto& item : granted)
        if (const auto* plain = dynamic_cast<const ItemData*>(item.get()); plain && !plain->IsRandomItem())
            gm->GoodsChangeByTypeDoDot(static_cast<int>(plain->mItemType_()), "offerGift_totalPay", item->mCount_(),
                                       true);
    return true;
}

// The icons are borrowed from a pool, so they go back to it when the row ends. A reference that
// has already gone empty is skipped.
void Bg_TotalPay_UnclaimedSAComponent::OnDestroy() {
    for (auto& icon : mRewardItems)
        if (icon) WidgetSupport::ReturnToPool(icon.get());
    mRewardItems.clear();
}

// ---- the window ----

std::string UI_OfferGift_TotalPay::GetTimeStr(std::int64_t seconds) {
    return UI_OfferGift_Custom::TimeText(seconds);
}

// Prepares the layout, hides the template and the rules, then builds the contents.
// Text_TotalPay_NextNum is hidden before InitRewardsData, which shows it again only when there is
// a next tier.
void UI_OfferGift_TotalPay::Init() {
    GameManager* gm = LiveGameManager();
    const bool notch = NimboSdk::Instance().HasNotch() && gm;
    if (notch) {
        // On a notched screen the title and the list move down by the notch height, and EmptyItem
        // becomes a spacer of that same height.
        for (engine::RectTransform* moved : {TitleGroup.get(), TotalPay_GiftList.get()})
            if (moved) moved->SetAnchoredPosition(moved->anchoredPosition() - engine::Vector2(0, gm->mNotchAdaptY_));
        ScreenControls::SetShown(EmptyItem, true);
        if (EmptyItem) EmptyItem->SetSizeDelta(engine::Vector2(100, gm->mNotchAdaptY_));
    }
    NimboSdk::Instance().TrackEvent("Recharge_show", "");
    // The format is fetched once and kept, since Update fills it again at each step of the
    // countdown.
    mTimeStr = Localizer::Get(WidgetSupport::LabelFormat(Text_TimeRemaining.get()));
    if (Panel_TotalPay_Rule)
        if (auto* group = Panel_TotalPay_Rule->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
    if (Popup_Rule) Popup_Rule->SetLocalScale({0, 0, 0});
    ScreenControls::SetShown(Panel_TotalPay_Rule, false);
    ScreenControls::SetShown(Bg_TotalPay_Unclaimed, false);
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    // The event's end comes in milliseconds and is kept in seconds. 0 stands for no event, and
    // Update then neither counts nor closes.
    mEndTime = model && model->mTotalPayData ? static_cast<std::int64_t>(model->mTotalPayData->endtime() / 1000) : 0;
    ScreenControls::SetShown(Text_TotalPay_NextNum, false);
    InitBtnListener();
    InitRewardsData();
    InitPayItems();
    // Done after the rows exist, because a row added later under the same parent would end up
    // behind the spacer.
    if (notch && EmptyItem) EmptyItem->SetSiblingIndex(EmptyItem->parent()->childCount() - 1);
}

void UI_OfferGift_TotalPay::InitBtnListener() {
    RegisterBackKey([this] {
        // Back is ignored while the rules panel is moving. With the panel open it closes only the
        // panel, and otherwise it leaves the window.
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

void UI_OfferGift_TotalPay::ToggleRule() {
    // The flag is held from the click until the panel's animation reports its end, so quick clicks
    // cannot start a second toggle over a running one.
    if (isRuleAct) return;
    isRuleAct = true;
    OprateRuleDes();
}

void UI_OfferGift_TotalPay::OprateRuleDes() {
    UI_EventExtend* panel = Panel_TotalPay_Rule.get();
    engine::Transform* body = Popup_Rule.get();
    if (!panel || !body) {
        // No animation will run to release the flag, and leaving it set would block the back key
        // and each later toggle.
        isRuleAct = false;
        return;
    }
    TogglePopupPanel(*panel, *body, Btn_Close_Rule.get(), *gameObject(), [this] { isRuleAct = false; });
}

// Sets the title sum, the tier list, the bar and the amount to the next tier. It must run before
// InitPayItems, which makes rows from mPayRewardDataList.
void UI_OfferGift_TotalPay::InitRewardsData() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    const auto product = SupplyGold();
    const std::int64_t sum = gm ? gm->mTotalPayValue_ : 0;
    if (Text_Title_TotalPayNum)
        Text_Title_TotalPayNum->SetText(
            ScreenControls::FormatText(Localizer::Get(WidgetSupport::LabelFormat(Text_Title_TotalPayNum.get())),
                                       PriceWith(TotalPayRules::Amount(sum, false))));
    mPayRewardDataList.clear();
    // The title is already set by now. Without the event or the supply's price no threshold can be
    // worked out, so the list stays empty and no rows appear.
    if (!model || !model->mTotalPayData || !product) return;
    for (auto& tier : TotalPayRules::Tiers(*model->mTotalPayData, product->price_cents))
        mPayRewardDataList.push_back(std::make_shared<TotalPayTier>(std::move(tier)));
    // The rules take tiers by value, while the rows hold the shared objects, so plain copies are
    // made for the calculation.
    std::vector<TotalPayTier> tiers;
    for (const auto& t : mPayRewardDataList) tiers.push_back(*t);
    const std::vector<float> segments = TotalPayRules::Segments(tiers);
    float height = 0;
    for (const float s : segments) height += s;
    // The bar's height is the total of the same segments that Fill divides by, so a fraction of
    // the value matches a fraction of the length.
    if (Slider_TotalPay)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(Slider_TotalPay->transform()))
            rect->SetSizeDelta(engine::Vector2(kBarWidth, height));
    int next = -1;
    const float fill = TotalPayRules::Fill(tiers, segments, sum, &next);
    if (next >= 0) {
        ScreenControls::SetShown(Text_Desc, false);
        ScreenControls::SetShown(Text_TotalPay_NextNum, true);
        // `next` is the first tier above the sum, so the rest is positive: a threshold of 1000
        // with 250 spent leaves 750 cents, shown as 7.50.
        const std::int64_t left = tiers[static_cast<std::size_t>(next)].thresholdCents - sum;
        if (Text_TotalPay_NextNum)
            Text_TotalPay_NextNum->SetText(
                ScreenControls::FormatText(Localizer::Get(WidgetSupport::LabelFormat(Text_TotalPay_NextNum.get())),
                                           PriceWith(TotalPayRules::Amount(left, true))));
    }
    if (Slider_TotalPay) Slider_TotalPay->SetValue(fill);
}

// Copies the hidden template once for each tier, in tier order and under the same parent.
void UI_OfferGift_TotalPay::InitPayItems() {
    if (!Bg_TotalPay_Unclaimed) return;
    for (const auto& tier : mPayRewardDataList) {
        engine::GameObject* copy =
            engine::Object::Instantiate(Bg_TotalPay_Unclaimed.get(), Bg_TotalPay_Unclaimed->transform()->parent());
        auto* row = copy->AddComponent<Bg_TotalPay_UnclaimedSAComponent>();
        // Set before the copy is activated, since Start needs the tier and does no work without
        // it.
        row->mData = tier;
        copy->SetActive(true);
        mRows.emplace_back(row);
    }
}

void UI_OfferGift_TotalPay::Update() {
    UI_OfferGift_TotalPay_Generated::Update();
    // Covers both 0 for no event and -1 for a countdown that has already run out.
    if (mEndTime < 1) return;
    mTimeInterval += static_cast<float>(engine::Time::deltaTime());
    // The interval starts at 1, so the first frame with any elapsed time fills the label at once;
    // after that it is filled about once a second.
    if (mTimeInterval <= 1.0f) return;
    mTimeInterval = 0;
    const std::int64_t left = mEndTime - static_cast<std::int64_t>(ServerClock::GetTimeStamp(false));
    if (left < 1) {
        // Set before leaving, so that later frames of a closing window do not call Leave again.
        mEndTime = -1;
        Leave();
        return;
    }
    if (Text_TimeRemaining) Text_TimeRemaining->SetText(ScreenControls::FormatText(mTimeStr, GetTimeStr(left)));
}

void UI_OfferGift_TotalPay::Leave() {
    CloseRefusingClicks();
}

// The row type is registered too, because InitPayItems adds it to the copies at run time.
ENGINE_REGISTER_TYPE(Bg_TotalPay_UnclaimedSAComponent);
ENGINE_REGISTER_TYPE(UI_OfferGift_TotalPay);

}  // namespace game
