/*
 * Drives one reward chest: Start wires the button, prints the day goal and builds the reward
 * picture, then RefreshState picks the look from the signed-day count and the chest's bit in the
 * grand-reward mask. A tap goes to OnClaim, which checks the conditions again and either grants an
 * item itself or passes a plane reward to ClaimPlane. InitWithData has to run before Start, since
 * Start returns at once without data and wires nothing. Both claim paths set the bit before the
 * reward is handed out.
 */
#include "screens/modes/Icon_TotalReward_ChestSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/ISaveLink.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/BaseItemView.h"
#include "model/links/IUI_GetNewPlane.h"
#include "online/net/NetManager.h"
#include "platform/engine/Log.h"
#include "screens/ScreenControls.h"
#include "screens/modes/SignInActions.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

constexpr float kChestIconScale = 0.62f;

}  // namespace

// Only stores the values. A call after Start changes neither the picture nor the day text, as
// those are set from Start alone.
void Icon_TotalReward_ChestSAComponent::InitWithData(const signin::Reward& data, int days, int index) {
    mData = data;
    mHasData = true;
    mGoalCount = days;
    mIndex = index;
}

// Bit mIndex of the mask is this chest's claim: with mask 5 (binary 101) chests 0 and 2 are
// claimed and chest 1 is not. Without a live manager the answer is false, so callers test the
// manager themselves.
bool Icon_TotalReward_ChestSAComponent::IsClaimed() const {
    GameManager* gm = LiveGameManager();
    return gm && (gm->mSignGetGrandRewardBitNum >> mIndex & 1) != 0;
}

void Icon_TotalReward_ChestSAComponent::Start() {
    if (!mHasData) return;
    if (BtnBox) BtnBox->onClick().AddListener([this] { OnClaim(); });
    if (Text_TotalReward_Chest)
        Text_TotalReward_Chest->SetText(
            ScreenControls::FormatOne(WidgetSupport::LabelFormat(Text_TotalReward_Chest.get()), mGoalCount));
    ShowReward();
    RefreshState();
}

// A plane fills images already in the layout, while other rewards get a created icon and hide the
// plane background. The item pointers set here also tell OnClaim whether there is something to
// grant.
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
    UI_WindowBase::SetShown(PlaneBg, false);
    const auto item = signin::ItemOf(mData);
    mEquipData = std::dynamic_pointer_cast<BaseEquipmentData>(item);
    mItemData = std::dynamic_pointer_cast<ItemData>(item);
    if (!mEquipData && !mItemData) return;
    engine::Component* icon = GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(item));
    if (!icon) return;
    // The created icon is for display: its own click is off for both widget kinds, and claiming
    // goes through BtnBox.
    if (auto* equip = dynamic_cast<ItemEquip*>(icon)) equip->SetClickEnable(false);
    if (auto* plain = dynamic_cast<ItemNormal*>(icon)) plain->SetClickEnable(false);
    engine::Transform* t = icon->transform();
    // Position and scale are set after the parent because both are local values and count relative
    // to it. Without RewardPos the icon hangs under the chest itself.
    t->SetParent(RewardPos ? RewardPos->transform() : transform(), false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({kChestIconScale, kChestIconScale, kChestIconScale});
    (mEquipData ? mEquipObj : mItemObj) = icon->gameObject();
}

// With a goal of 7 days, 5 signed days show the day text; 7 with the bit clear show the glow,
// claim text, button and hint; 7 with the bit set show the claimed text alone.
void Icon_TotalReward_ChestSAComponent::RefreshState() {
    GameManager* gm = LiveGameManager();
    if (!gm || !mHasData) return;
    const bool reached = gm->mSignedDays >= mGoalCount;
    const bool claimed = reached && IsClaimed();
    const bool claimable = reached && !claimed;
    UI_WindowBase::SetShown(Text_TotalReward_Chest, !reached);
    UI_WindowBase::SetShown(Img_Glow, claimable);
    UI_WindowBase::SetShown(Text_Claim, claimable);
    UI_WindowBase::SetShown(Text_Claimed, claimed);
    UI_WindowBase::SetShown(BtnBox, claimable);
    UI_WindowBase::SetShown(Mark_Hint_Claim_TotalReward, claimable);
}

void Icon_TotalReward_ChestSAComponent::OnClaim() {
    GameManager* gm = LiveGameManager();
    // Repeats RefreshState's conditions on current values, so a second tap before the next refresh
    // ends here because the bit is already set.
    if (!gm || !mHasData || gm->mSignedDays < mGoalCount || IsClaimed()) return;
    if (!NetManager::CheckNetConnectAndPopTips()) return;
    if (mData.table == signin::kPlaneTable) return ClaimPlane();
    // The bit goes in before kSigned is fired, so listeners that read the mask already see this
    // chest as claimed.
    gm->mSignGetGrandRewardBitNum |= 1 << mIndex;
    signin::SaveSignInfo();
    signin::Fire(signin::kSigned);
    // A fresh item each claim: a random one draws its contents as it is granted.
    if (mEquipData || mItemData) signin::Grant(signin::ItemOf(mData), "gem_DailyRewardTotal");
    gm->UpLoadUserData(false);
}

// Called only from OnClaim, which has already checked the manager, the goal, the bit and the
// network; none of that is tested again here.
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
    signin::Fire(RefreshGroups::kSignedGotPlane);
    // With the plane selection window open, no new-plane window is opened and the tips tag becomes
    // 3. Otherwise the window opens, the tag is 1 and the two tip groups are refreshed.
    if (WidgetSupport::IsPopUpOpen(WindowNames::kUI_SelectPlane)) {
        gm->mSignedPlaneTipsTag_ = 3;
    } else {
        IUI_GetNewPlane::Open(*plane);
        gm->mSignedPlaneTipsTag_ = 1;
        signin::Fire(RefreshGroups::kEquipmentDataChangeTip);
        signin::Fire(RefreshGroups::kCheckDailySignedNewPlaneTips);
    }
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    // The mark, the plane and the tag reach the file together.
    gm->Sync();
    gm->UpLoadUserData(false);
    gm->SaveLink().SaveIfDirty();
}

// The icon returns to the pool before the references are dropped. At most one of the two is set,
// as ShowReward runs once and stores a single icon.
void Icon_TotalReward_ChestSAComponent::OnDestroy() {
    if (mItemObj) WidgetSupport::ReturnToPool(mItemObj.get());
    if (mEquipObj) WidgetSupport::ReturnToPool(mEquipObj.get());
    mItemObj = nullptr;
    mEquipObj = nullptr;
}

ENGINE_REGISTER_TYPE(Icon_TotalReward_ChestSAComponent);

}  // namespace game
