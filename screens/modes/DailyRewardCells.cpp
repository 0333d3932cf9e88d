/*
 * Runs the daily sign-in cells: a day cell that signs for the current weekday, and a chest that
 * can be claimed once enough days are signed. Their progress lives on the GameManager as two bit
 * masks and a day count, which SaveSignInfo writes out. InitWithData has to come before Start,
 * which fills the labels, wires the button and draws the first state. Signing or claiming sets and
 * saves the bit first, then raises the kSigned refresh group, and only then hands over the reward.
 */
#include "screens/modes/DailyRewardCells.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "controller/links/ISaveLink.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/BaseItemView.h"
#include "model/links/IUI_GetNewPlane.h"
#include "online/net/NetManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "screens/ScreenControls.h"
#include "ui/UI_Manager.h"
#include "ui/links/ItemEnums.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr float kChestIconScale = 0.62f;

}  // namespace

namespace signin {

namespace {

constexpr float kStampScale = 3.0f;
constexpr float kStampScaleTime = 0.3f;
constexpr float kStampFadeTime = 0.15f;

// Diamonds and gold send an event of their own besides the general goods-change dot. A granted
// object that is not an ItemData fails the cast and is not reported.
void Report(GameManager& gm, const std::shared_ptr<BaseItemData>& granted) {
    const auto* item = dynamic_cast<const ItemData*>(granted.get());
    if (!item) return;
    const int count = item->mCount_();
    if (item->mItemType_() == ItemType::eDiamond)
        NimboSdk::Instance().TrackEvent("Signin_gems", fmt::format("value,{}", count));
    else if (item->mItemType_() == ItemType::eGold)
        NimboSdk::Instance().TrackEvent("Signin_coins", fmt::format("value,{}", count));
    gm.GoodsChangeByTypeDoDot(static_cast<int>(item->mItemType_()), "signin_reward", count, false);
}

void EnableAnimator(engine::Component* owner) {
    if (!owner) return;
    if (auto* animator = owner->GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

}  // namespace

void Fire(const std::string& group) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", group);
}

// Gives null, with a warning in the log, when there is no live model or the table and row make no
// item. Callers have to cope with that.
std::shared_ptr<BaseItemData> ItemOf(const Reward& reward) {
    GameRunningData* model = LiveRunningData();
    auto item = model ? model->CreateBaseItem(reward.table, reward.row, reward.count, 1, 0) : nullptr;
    if (!item) engine::Log::Warningf("[SignIn] no reward of table {} row {}", reward.table, reward.row);
    return item;
}

// The weekday comes from ServerClock and uses the numbering of WeekdayOf, which a day cell's
// mIndex has to share to match.
int Today() {
    return WeekdayOf(ServerClock::TimestampToDateTime(ServerClock::GetTimeStamp(true), true).dayOfWeek);
}

void SaveSignInfo() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    gm->SaveSection("SaveSignInfo", gm->mArchiveData_.get(), true, false);
    gm->Sync();
}

// Returns true only when this call did the signing, so the caller can pay on true without paying
// twice.
bool Sign(int weekday) {
    GameManager* gm = LiveGameManager();
    if (!gm || IsSigned(gm->mSignBitNum, weekday)) return false;
    // Weekdays count from 1 and bits from 0: weekday 3 sets 1 << 2 = 4, turning a mask of 3 into
    // 7. A weekday of 0 would give a negative shift, which is undefined.
    gm->mSignBitNum |= 1 << (weekday - 1);
    // The count stops at kMaxSignedDays, while the weekday's bit is set regardless.
    if (gm->mSignedDays < kMaxSignedDays) ++gm->mSignedDays;
    SaveSignInfo();
    return true;
}

void Grant(const std::shared_ptr<BaseItemData>& item, const std::string& reason) {
    GameManager* gm = LiveGameManager();
    if (!gm || !item) return;
    // Reports what GrantItems returned rather than the item passed in, so the events follow what
    // was actually handed out.
    for (const auto& granted : gm->GrantItems({item}, reason, true)) Report(*gm, granted);
}

// The stamp starts invisible at three times its size and shrinks to normal in 0.3 while fading in
// over 0.15, so it is fully opaque halfway through the shrink.
void PlayStamp(engine::CanvasGroup* stamp) {
    if (!stamp) return;
    stamp->SetAlpha(0);
    engine::Transform* t = stamp->transform();
    t->SetLocalScale({kStampScale, kStampScale, kStampScale});
    engine::TransformTweens::Scale(t, 1.0f, kStampScaleTime).SetEase(engine::Ease::InSine);
    engine::UiTweens::Fade(stamp, 1.0f, kStampFadeTime);
}

}  // namespace signin

// ---- day cell ----

void Day_ItemSAComponent::InitWithData(const signin::Reward& data, int weekday, std::string labelKey) {
    mData = data;
    mIndex = weekday;
    mLabelKey = std::move(labelKey);
    // Stays null when the reward cannot be made or is not an ItemData. The cell then shows no
    // icon, and Grant returns without paying.
    mItemData = std::dynamic_pointer_cast<ItemData>(signin::ItemOf(data));
}

void Day_ItemSAComponent::Start() {
    started_ = true;
    if (Btn_Today) Btn_Today->onClick().AddListener([this] { OnSign(); });
    if (Text_DayX && !mLabelKey.empty()) Text_DayX->SetText(Localizer::Get(mLabelKey));
    if (mItemData && ImgIcon) mItemData->GetIcon(WidgetSupport::IntoImage(ImgIcon.get()));
    WidgetSupport::SetText(Text_RewardNum.get(), fmt::format("x{}", mData.count));
    RefreshUI(false);
    // Has to follow RefreshUI, which decides whether the button is shown. The animator therefore
    // runs only on today's cell while it is unsigned.
    if (Btn_Today && Btn_Today->gameObject()->activeSelf()) signin::EnableAnimator(this);
}

// Exactly one of the two day labels shows, and the button only on today's unsigned cell. A missed
// day keeps just its label. The stamp plays only when asked for, so a cell that was already signed
// opens without it.
void Day_ItemSAComponent::RefreshUI(bool animate) {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    const bool isSigned = signin::IsSigned(gm->mSignBitNum, mIndex);
    const bool today = mIndex == signin::Today();
    ScreenControls::SetShown(Text_DayX, !today);
    ScreenControls::SetShown(Text_Today, today);
    ScreenControls::SetShown(Btn_Today, today && !isSigned);
    ScreenControls::SetShown(Bg_Got, isSigned);
    if (animate && isSigned) signin::PlayStamp(Icon_Got.get());
}

void Day_ItemSAComponent::OnSign() {
    GameManager* gm = LiveGameManager();
    // The day is checked again at the press, since the weekday may have changed after the cell was
    // drawn. Sign comes last in the condition because it changes and saves the state.
    if (!gm || mIndex != signin::Today() || !signin::Sign(mIndex)) return;
    RefreshUI(true);
    signin::Fire(signin::kSigned);
    signin::Grant(mItemData, "gem_DailyReward");
    // The collect event belongs to weekday 1 and is sent once: the dot flag is set and saved with
    // the dot data so that later signings skip it.
    if (mIndex == 1 && !gm->mDailyRewardDot_ && !gm->mCloseDailyReward_) {
        gm->mDailyRewardDot_ = true;
        NimboSdk::Instance().TrackEvent("collect_daily_reward", "");
        gm->saveDotData(gm->mArchiveData_.get(), true, false);
    }
    gm->DoFirstTimeDotLogic("FirstTime30_ClickDailyReward");
}

// ---- chest ----

void Icon_TotalReward_ChestSAComponent::InitWithData(const signin::Reward& data, int days, int index) {
    mData = data;
    mHasData = true;
    mGoalCount = days;
    mIndex = index;
}

bool Icon_TotalReward_ChestSAComponent::IsClaimed() const {
    GameManager* gm = LiveGameManager();
    // The shift binds tighter than the mask. With a value of 5, index 2 gives 5 >> 2 = 1, claimed,
    // and index 1 gives 2 & 1 = 0, not claimed. Chest bits count from 0, unlike the weekday bits.
    return gm && (gm->mSignGetGrandRewardBitNum >> mIndex & 1) != 0;
}

void Icon_TotalReward_ChestSAComponent::Start() {
    // Without InitWithData the chest stays unwired and keeps its template look.
    if (!mHasData) return;
    if (BtnBox) BtnBox->onClick().AddListener([this] { OnClaim(); });
    if (Text_TotalReward_Chest)
        Text_TotalReward_Chest->SetText(
            ScreenControls::FormatOne(WidgetSupport::LabelFormat(Text_TotalReward_Chest.get()), mGoalCount));
    ShowReward();
    RefreshState();
}

// A plane reward fills the chest's own plane images. Any other reward hides the plane background
// and hangs a separately created icon in the chest, which OnDestroy later gives back to the pool.
void Icon_TotalReward_ChestSAComponent::ShowReward() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    if (mData.table == signin::kPlaneTable) {
        const auto plane = model->mAllPlaneDataDic_.find(mData.row);
        if (plane == model->mAllPlaneDataDic_.end() || !plane->second) return;
        if (PlaneIcon)
            plane->second->GetUnLockedIcon(
                WidgetSupport::IntoImage(PlaneIcon.get(), [](engine::Image& image) { image.SetNativeSize(); }));
        if (Bg_PlaneType) plane->second->GetQualityBgImg(WidgetSupport::IntoImage(Bg_PlaneType.get()));
        if (Icon_PlaneType) plane->second->GetQualityIcon(WidgetSupport::IntoImage(Icon_PlaneType.get()));
        return;
    }
    ScreenControls::SetShown(PlaneBg, false);
    const auto item = signin::ItemOf(mData);
    mEquipData = std::dynamic_pointer_cast<BaseEquipmentData>(item);
    mItemData = std::dynamic_pointer_cast<ItemData>(item);
    if (!mEquipData && !mItemData) return;
    engine::Component* icon = GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(item));
    if (!icon) return;
    if (auto* equip = dynamic_cast<ItemEquip*>(icon)) equip->SetClickEnable(false);
    if (auto* plain = dynamic_cast<ItemNormal*>(icon)) plain->SetClickEnable(false);
    engine::Transform* t = icon->transform();
    // Parented without keeping the world position; the position and scale below are local to the
    // new parent, so they are set afterwards. Without a RewardPos the icon hangs on the chest
    // itself.
    t->SetParent(RewardPos ? RewardPos->transform() : transform(), false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({kChestIconScale, kChestIconScale, kChestIconScale});
    (mEquipData ? mEquipObj : mItemObj) = icon->gameObject();
}

void Icon_TotalReward_ChestSAComponent::RefreshState() {
    GameManager* gm = LiveGameManager();
    if (!gm || !mHasData) return;
    const bool reached = gm->mSignedDays >= mGoalCount;
    // A set bit counts only once the goal is reached, which keeps the three states apart. With a
    // goal of 7, 6 signed days show the day label, 7 show the glow, hint and button, and after the
    // claim only the claimed text remains.
    const bool claimed = reached && IsClaimed();
    const bool claimable = reached && !claimed;
    ScreenControls::SetShown(Text_TotalReward_Chest, !reached);
    ScreenControls::SetShown(Img_Glow, claimable);
    ScreenControls::SetShown(Text_Claim, claimable);
    ScreenControls::SetShown(Text_Claimed, claimed);
    ScreenControls::SetShown(BtnBox, claimable);
    ScreenControls::SetShown(Mark_Hint_Claim_TotalReward, claimable);
}

void Icon_TotalReward_ChestSAComponent::OnClaim() {
    GameManager* gm = LiveGameManager();
    if (!gm || !mHasData || gm->mSignedDays < mGoalCount || IsClaimed()) return;
    // Asked after the other conditions, so the network tip appears only for a chest that could
    // otherwise be claimed.
    if (!NetManager::CheckNetConnectAndPopTips()) return;
    // A plane takes its own path, which does its own marking and saving, because it must first be
    // found in the model.
    if (mData.table == signin::kPlaneTable) return ClaimPlane();
    // Set before the grant, so another press is turned away by IsClaimed.
    gm->mSignGetGrandRewardBitNum |= 1 << mIndex;
    signin::SaveSignInfo();
    signin::Fire(signin::kSigned);
    // A fresh item each claim: a random one draws its contents as it is granted.
    if (mEquipData || mItemData) signin::Grant(signin::ItemOf(mData), "gem_DailyRewardTotal");
    gm->UpLoadUserData(false);
}

// Relies on OnClaim having checked the live manager and the claim conditions. The plane is looked
// up before anything is marked.
void Icon_TotalReward_ChestSAComponent::ClaimPlane() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm->GetRunningData();
    PlayerPlaneData* plane = nullptr;
    if (model) {
        const auto it = model->mAllPlaneDataDic_.find(mData.row);
        if (it != model->mAllPlaneDataDic_.end()) plane = it->second.get();
    }
    if (!plane || !BaseItemData::CreateBaseItem<BaseItemData>(signin::kPlaneTable, mData.row)) {
        // Marking it would pay nothing for good: it stays claimable until the plane is known.
        engine::Log::Warningf("[SignIn] chest {}: plane {} has no record; not claimed", mIndex, mData.row);
        return;
    }
    gm->mSignGetGrandRewardBitNum |= 1 << mIndex;
    signin::SaveSignInfo();
    signin::Fire(signin::kSigned);
    plane->mGotTag_ = true;
    signin::Fire("SignedGotPlane");
    // With the plane selection window open, the new-plane window is not opened on top and only the
    // tag is set. Otherwise that window opens and the two tip groups are refreshed, after the tag
    // is set so that their listeners see it.
    if (WidgetSupport::IsPopUpOpen("UI_SelectPlane")) {
        gm->mSignedPlaneTipsTag_ = 3;
    } else {
        IUI_GetNewPlane::Open(*plane);
        gm->mSignedPlaneTipsTag_ = 1;
        signin::Fire("EquipmentDataChangeTip");
        signin::Fire("CheckDailySignedNewPlaneTips");
    }
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    // The mark, the plane and the tag reach the file together.
    gm->Sync();
    gm->UpLoadUserData(false);
    gm->SaveLink().SaveIfDirty();
}

// The reward icon goes back to the pool instead of dying with the chest. Clearing both references
// keeps a repeated call from returning the same object twice.
void Icon_TotalReward_ChestSAComponent::OnDestroy() {
    if (mItemObj) WidgetSupport::ReturnToPool(mItemObj.get());
    if (mEquipObj) WidgetSupport::ReturnToPool(mEquipObj.get());
    mItemObj = nullptr;
    mEquipObj = nullptr;
}

ENGINE_REGISTER_TYPE(Day_ItemSAComponent);
ENGINE_REGISTER_TYPE(Icon_TotalReward_ChestSAComponent);

}  // namespace game
