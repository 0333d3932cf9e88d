/*
 * Shows one plane, raises its level for gold and plane material, or sells it when the player does
 * not own it yet. InitWithData has to come before Start, which stops without a plane and otherwise
 * wires the buttons, starts loading the model and fills the labels. The two cost checks price the
 * plane's current level and leave their results in members that the hint mark and OnUpgrade read.
 * Purchase mode blocks upgrading until the plane's owned flag is set, here or elsewhere.
 */
#include "screens/hangar/UI_Plane_Upgrade.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/ItemDataView.h"
#include "model/links/KeyedAssetLoader.h"
#include "model/records/DailyTaskType.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screens/hangar/Bg_StatusSAComponent.h"
#include "screens/hangar/HangarStage.h"
#include "screens/links/IUI_OfferGift_UpgradeMaterial_Plane.h"
#include "screens/links/WindowLink.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/links/EquipmentWindows.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {
namespace {

constexpr int kTipMaterialShort = 5;
constexpr int kTipGoldShort = 4;
constexpr int kFreeUpgradeLast = 10;
const engine::Vector3 kEffectPos{-0.01f, 0.02f, 0};
const engine::Vector3 kEffectPose{-90, 0, -35};
constexpr float kEffectScale = 0.15f;

UI_Manager* Ui() {
    return UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
}
void Raise(const std::string& group) {
    if (UI_Manager* ui = Ui()) ui->InvokeRefreshEvent("", group);
}

}  // namespace

// Rules are tried from top to bottom and the first match wins. A non-paying player at level 15 who
// has reached the upgrade stage gets 4, even with three planes. At level 45 three planes give 2;
// with two planes a payer needs a total above 5 to get 2, and a non-payer gets nothing. From level
// 80 on there is no pack.
std::optional<int> UI_Plane_Upgrade::ChooseMaterialGift(int level, int ownedPlanes, int stage, bool payPlayer,
                                                        float totalPayments) {
    if (!payPlayer && stage >= GameRunState::UL_PlaneUpgrade) {
        if (level < 20) return 4;
        if (level < 40) return 5;
    }
    if (ownedPlanes >= 3) {
        if (level < 20) return 0;
        if (level < 40) return 1;
        if (level < 60) return 2;
        if (level < 80) return 3;
    }
    if (!payPlayer) return std::nullopt;
    if (totalPayments > 5 && level >= 40 && level < 60) return 2;
    if (totalPayments > 10 && level >= 60 && level < 80) return 3;
    return std::nullopt;
}

void UI_Plane_Upgrade::InitWithData(std::shared_ptr<PlayerPlaneData> plane) {
    mPlaneData = std::move(plane);
    if (GameManager* gm = LiveGameManager()) gm->InitPlaneUpgradeData(mPlaneData);
}

void UI_Plane_Upgrade::Start() {
    UI_Plane_Upgrade_Generated::Start();
    HangarStage::CapSortingOrder(gameObject(), kSortingCap);
    GameRunningData* model = LiveRunningData();
    if (!mPlaneData || !model) return;
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { CloseWindow(); };
    RegisterBackKey([this] { CloseWindow(); });
    if (Btn_Upgrade) Btn_Upgrade->onClick().AddListener([this] { OnUpgrade(); });
    if (Material_Item)
        Material_Item->onClick().AddListener([this] {
            if (!mMaterialData) return;
            if (auto* popup = WidgetSupport::OpenPopUp<IUI_Material_Popup>(WindowNames::kUI_Material_Popup))
                popup->InitWithData(std::make_shared<ItemDataView>(mMaterialData));
        });
    UI_Manager* ui = Ui();
    if (ui) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { CheckCoinCount(); }, RefreshGroups::kChangeGoldOrDiamond);
        // A purchase granted elsewhere (the store's result, the plane screen) ends the purchase mode.
        ListenForPaymentResults();
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { LeavePurchaseModeIfOwned(); }, RefreshGroups::kSignedGotPlane);
    }
    mStage.Open();
    StartCoroutine(ModelRoutine());
    mPlaneData->GetQualityBgImg2(WidgetSupport::IntoImage(Bg_PlaneType.get()));
    mPlaneData->GetQualityIcon(WidgetSupport::IntoImage(Icon_PlaneType.get()));
    WidgetSupport::SetText(Text_PlaneName.get(), mPlaneData->mName_());
    // The label's text serves as the format and is overwritten on the next line, so it is kept
    // first; ShowLevelAndStats formats with the copy again after an upgrade.
    mPlaneLvStr = WidgetSupport::LabelFormat(Text_Level.get());
    // An upgrade is allowed while the plane's level is not above mRankLevel_, so the highest level
    // within reach is mRankLevel_ + 1: with 9 the limit shown is 10.
    WidgetSupport::SetText(Text_Level.get(), Format(mPlaneLvStr, mPlaneData->mLv_(), model->mRankLevel_ + 1));
    WidgetSupport::SetText(Text_AtkNumPlus.get(), Format("(+{0})", mPlaneData->mAtkChangeVal_()));
    WidgetSupport::SetText(Text_HpNumPlus.get(), Format("(+{0})", mPlaneData->mHpChangeVal_()));
    mMaterialStr = WidgetSupport::LabelFormat(Text_MaterialName.get());
    mMaterialData = model->GetStorageItemByType(ItemType::eMaterialPlane);
    if (mMaterialData) mMaterialData->GetIcon(WidgetSupport::IntoImage(Icon_Item.get()));
    if (ui)
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                if (GameRunningData* m = LiveRunningData())
                    mMaterialData = m->GetStorageItemByType(ItemType::eMaterialPlane);
                CheckMaterialCount();
            },
            RefreshGroups::kRefreshMaterialPlane);
    CheckIsLocked();
    BuildAbilityRows();
    // Comes after CheckIsLocked, which can show the upgrade button that purchase mode has to hide.
    if (!mPlaneData->mGotTag_) EnterPurchaseMode();
}

void UI_Plane_Upgrade::BuildAbilityRows() {
    if (!Bg_Status) return;
    engine::GameObject* prototype = Bg_Status->gameObject();
    prototype->SetActive(false);
    engine::Transform* parent = prototype->transform()->parent();
    float y = 0;
    for (const PlaneExtraAB& ability : mPlaneData->mABList_) {
        engine::GameObject* clone = engine::Object::Instantiate(prototype, parent);
        if (!clone) continue;
        clone->SetActive(true);
        if (auto* rt = dynamic_cast<engine::RectTransform*>(clone->transform())) {
            const float h = rt->sizeDelta().y;
            // Rows are placed by their middle: with a height of 60 they land at -30, -90 and -150.
            // A failed clone takes no room.
            rt->SetAnchoredPosition({0, y - h / 2});
            y -= h;
        }
        if (auto* row = clone->GetComponent<Bg_StatusSAComponent>()) {
            row->InitWithData(ability, mPlaneData->mLv_());
            mAbItemList.emplace_back(row);
        }
    }
}

// The values follow the field order of PlanePurchase::Controls, so both must change together.
// EnterPurchaseMode saves the label format before calling this, because it is passed on here.
PlanePurchase::Controls UI_Plane_Upgrade::Purchase() const {
    return {Btn_GoldBuy.get(),    Text_TMP_Gold.get(),   Btn_GemBuy.get(),         Text_TMP_Gem.get(),
            Btn_AXCoin.get(),     Text_AXCoin_Own.get(), Text_AXCoin_Need.get(),   Btn_PayBuy.get(),
            Text_TMP_Price.get(), Btn_DailyReward.get(), Text_AXCoin_Need_Text_Bak};
}

// Uses the model and the plane without a test; CheckIsLocked and OnUpgrade check both before
// control gets here.
void UI_Plane_Upgrade::ShowLevelAndStats() {
    GameRunningData* model = LiveRunningData();
    WidgetSupport::SetText(Text_Level.get(), Format(mPlaneLvStr, mPlaneData->mLv_(), model->mRankLevel_ + 1));
    WidgetSupport::SetText(Text_AtkNum.get(), std::to_string(mPlaneData->GetAtkValue()));
    WidgetSupport::SetText(Text_HpNum.get(), std::to_string(mPlaneData->GetHpValue()));
}

// Below the required stage the level, stats and price are still filled in, but under the mask and
// with a disabled button. From that stage on, ShowVariableInfo decides what is visible.
void UI_Plane_Upgrade::CheckIsLocked() {
    GameRunningData* model = LiveRunningData();
    if (!model || !mPlaneData) return;
    if (model->mAchieveStage_ < GameRunState::UL_PlaneUpgrade) {
        UI_WindowBase::SetShown(Mask_Locked.get(), true);
        if (Btn_Upgrade) Btn_Upgrade->SetInteractable(false);
        ShowLevelAndStats();
        CheckCoinCount();
        CheckMaterialCount();
        return;
    }
    UI_WindowBase::SetShown(Mask_Locked.get(), false);
    if (Btn_Upgrade) Btn_Upgrade->SetInteractable(true);
    ShowVariableInfo();
}

// Picks one of three displays by level. With mRankLevel_ 9 and mMaxRankLevel_ 99, levels up to 9
// show the upgrade button, 10 to 99 the rank requirement, and 100 the maximum text.
void UI_Plane_Upgrade::ShowVariableInfo() {
    GameRunningData* model = LiveRunningData();
    ShowLevelAndStats();
    const int level = mPlaneData->mLv_();
    if (level > model->mMaxRankLevel_) {
        UI_WindowBase::SetShown(Btn_Upgrade.get(), false);
        UI_WindowBase::SetShown(NotUpgrade.get(), false);
        UI_WindowBase::SetShown(Bg_Material.get(), false);
        UI_WindowBase::SetShown(Text_MaxLevel.get(), true);
        return;
    }
    if (level > model->mRankLevel_) {
        UI_WindowBase::SetShown(Btn_Upgrade.get(), false);
        // A plane not owned shows no rank requirement, since the buy buttons take the place of
        // upgrading.
        UI_WindowBase::SetShown(NotUpgrade.get(), mPlaneData->mGotTag_);
        WidgetSupport::SetText(Text_TMP_NeedLevel.get(), std::to_string(level + 1));
    } else {
        UI_WindowBase::SetShown(Btn_Upgrade.get(), true);
        UI_WindowBase::SetShown(NotUpgrade.get(), false);
    }
    UI_WindowBase::SetShown(Bg_Material.get(), true);
    UI_WindowBase::SetShown(Text_MaxLevel.get(), false);
    CheckCoinCount();
    CheckMaterialCount();
}

// A level without a price gives cost 0 but also isGoldEnough false, so the label turns red and the
// hint stays off instead of the upgrade looking free.
void UI_Plane_Upgrade::CheckCoinCount() {
    GameRunningData* model = LiveRunningData();
    if (!model || !mPlaneData) return;
    const auto cost = HangarStage::CostOfLevel(mPlaneData->mLv_());
    if (!cost) engine::Log::Warningf("UI_Plane_Upgrade: no upgrade price for level {}", mPlaneData->mLv_());
    costGoldCount = cost ? cost->gold : 0;
    isGoldEnough = cost && model->GoldCount() >= costGoldCount;
    WidgetSupport::SetText(Text_CoinNum.get(), isGoldEnough ? std::to_string(costGoldCount)
                                                            : Format("<color=#FF0000>{0}</color>", costGoldCount));
    RefreshHint();
}

// No storage entry counts as 0 owned. With 3 owned and 5 needed, the built-in format colours the 3
// red; with 8 owned the label's own format gets the same three arguments: name, owned, needed.
void UI_Plane_Upgrade::CheckMaterialCount() {
    if (!mPlaneData) return;
    const auto cost = HangarStage::CostOfLevel(mPlaneData->mLv_());
    costMaterialCount = cost ? cost->material : 0;
    const int owned = mMaterialData ? mMaterialData->mCount_() : 0;
    isMaterialEnough = cost && owned >= costMaterialCount;
    const std::string format = isMaterialEnough ? mMaterialStr : "{0}: <color=#FF0000>{1}</color>/{2}";
    WidgetSupport::SetText(
        Text_MaterialName.get(),
        Format(format, mMaterialData ? mMaterialData->mName_() : std::string(), owned, costMaterialCount));
    RefreshHint();
}

// Both checks call this and it reads both flags, so after one check the mark rests on the other's
// earlier result until that one runs too.
void UI_Plane_Upgrade::RefreshHint() {
    UI_WindowBase::SetShown(Mark_Hint_Upgrade.get(), isGoldEnough && isMaterialEnough);
}

// Tests everything that can stop the upgrade before taking anything, then pays, raises the level,
// saves, reports progress and redraws. Ownership, stage and rank are tested again here, whatever
// state the button is in.
void UI_Plane_Upgrade::OnUpgrade() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model || !mPlaneData || !mPlaneData->mGotTag_ || purchaseMode_) return;
    if (model->mAchieveStage_ < GameRunState::UL_PlaneUpgrade) return;
    const int level = mPlaneData->mLv_();
    if (model->mRankLevel_ < level || level > model->mMaxRankLevel_) return;
    CheckCoinCount();
    CheckMaterialCount();
    // Without a price both costs are 0 and would pass the two comparisons below, so the plane
    // would rise a level for nothing.
    if (!HangarStage::CostOfLevel(level)) return;
    // Material is tested before gold, so a player short of both gets the material tip and possibly
    // the pack offer.
    if ((mMaterialData ? mMaterialData->mCount_() : 0) < costMaterialCount) {
        model->ShowTips(kTipMaterialShort, false, "");
        PopUpBuyUpGradePlaneGift();
        return;
    }
    if (model->GoldCount() < costGoldCount) {
        model->ShowTips(kTipGoldShort, gm->CheckGoldSupply(), "");
        return;
    }
    // Copies are needed because ShowVariableInfo below can overwrite the members with the next
    // level's price, while the last two calls must still report what was paid.
    const int gold = costGoldCount;
    const int material = costMaterialCount;
    model->ConsumeStorageItem(ItemType::eGold, gold, true, "");
    model->ConsumeStorageItem(ItemType::eMaterialPlane, material, true, "");
    mMaterialData = model->GetStorageItemByType(ItemType::eMaterialPlane);
    gm->PlaneUpgrade(gold, material);
    mPlaneData->SetmLv_(level + 1);
    if (!gm->mUpgradePlaneTag_) {
        gm->mUpgradePlaneTag_ = true;
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    }
    gm->SaveSection("SavePlaneData", gm->mArchiveData_.get(), true, false);
    gm->Sync();
    model->UpdateWeekTaskProgress(DailyTaskType::eUpgradePlane, 1);
    model->UpdateDailyTaskByType(DailyTaskType::eUpgradePlane, 1);
    // Reports costGoldCount, so it has to run before ShowVariableInfo replaces that value.
    DoUpgradePlaneCoinDot();
    for (auto& row : mAbItemList)
        if (row) row->CheckLevel(mPlaneData->mLv_());
    ShowVariableInfo();
    PlayLevelUpEffect();
    Raise(RefreshGroups::kPlaneUpgrade);
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eGold), "plane_upgrade", -gold, false);
    // The level is the one after the upgrade: going from 4 to 5 is logged as
    // plane_upgrade_level_5. The amount is negative because it was spent.
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eMaterialPlane),
                               Format("plane_upgrade_level_{0}", mPlaneData->mLv_()), -material, false);
}

// The gold event goes out for each upgrade. The counter covers just the planes with data index 0
// or 1 and ends at ten: at 9 the test still lets it through, the count becomes 10 and the last
// event is sent.
void UI_Plane_Upgrade::DoUpgradePlaneCoinDot() {
    NimboSdk::Instance().TrackEvent("plane_up_coins", "value," + std::to_string(costGoldCount));
    GameManager* gm = LiveGameManager();
    if (!gm || gm->mFreePlaneUpgradeTimes_ > kFreeUpgradeLast - 1) return;
    if (mPlaneData->mDataIndex_ != 0 && mPlaneData->mDataIndex_ != 1) return;
    ++gm->mFreePlaneUpgradeTimes_;
    if (gm->mFreePlaneUpgradeTimes_ == 3) NimboSdk::Instance().TrackEvent("free_plane_upgrade_3_times", "");
    if (gm->mFreePlaneUpgradeTimes_ == kFreeUpgradeLast)
        NimboSdk::Instance().TrackEvent("free_plane_upgrade_10_times", "");
    gm->saveDotData(gm->mArchiveData_.get(), true, false);
}

void UI_Plane_Upgrade::PlayLevelUpEffect() {
    if (!mStage.mPlaneObj_Show) return;
    engine::GameObject* effect = WidgetSupport::TakeFromPool("PlaneLevelUpParticle");
    if (!effect) return;
    engine::Transform* t = effect->transform();
    // The parent is set first, because the position, scale and angles that follow are relative to
    // it.
    t->SetParent(mStage.mPlaneObj_Show->transform(), false);
    t->SetLocalPosition(kEffectPos);
    t->SetLocalScale({kEffectScale, kEffectScale, kEffectScale});
    t->SetLocalEulerAngles(kEffectPose);
}

// The tag lets one offer through and is cleared and saved at once, so a second failed upgrade
// opens none until the tag is set again. When no pack matches, the tag stays set for a later
// attempt.
void UI_Plane_Upgrade::PopUpBuyUpGradePlaneGift() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model || !gm->mPopUpUpgradePlaneUITag_) return;
    const auto gift = ChooseMaterialGift(mPlaneData->mLv_(), static_cast<int>(model->GetAllUnLockPlaneDataDic().size()),
                                         model->mAchieveStage_, gm->mIsPayPlayer_, gm->mTotalPayments_);
    if (!gift) return;
    gm->StartCoroutine(OpenOfferAfterDelay(*gift));
    gm->mPlaneGiftType_ = *gift;
    gm->mPopUpUpgradePlaneUITag_ = false;
    gm->mPlaneSupplyTime_ = static_cast<std::int64_t>(gm->GetTimeStamp(false));
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    // The event name counts from one: gift 0 is sent as powercrystal1_show.
    NimboSdk::Instance().TrackEvent(Format("powercrystal{0}_show", *gift + 1), "");
}

engine::Routine UI_Plane_Upgrade::OpenOfferAfterDelay(int giftType) {
    // Run by the controller, so the offer still opens when this window closed in between.
    const std::shared_ptr<PlayerPlaneData> plane = mPlaneData;
    // After this wait the window may be destroyed, so the code below uses the plane copied above
    // and no data members.
    co_await engine::WaitForSeconds(kOfferDelay);
    if (auto* offer = WindowLink<IUI_OfferGift_UpgradeMaterial_Plane>(
            WidgetSupport::OpenPopUpObject(WindowNames::kUI_OfferGift_UpgradeMaterial_Plane), kName, "InitData"))
        offer->InitData(plane, giftType);
}

void UI_Plane_Upgrade::EnterPurchaseMode() {
    purchaseMode_ = true;
    Text_AXCoin_Need_Text_Bak = WidgetSupport::LabelFormat(Text_AXCoin_Need.get());
    UI_WindowBase::SetShown(Btn_Upgrade.get(), false);
    PlanePurchase::ShowButtonOf(Purchase(), *mPlaneData);
    const auto granted = [this] { PlanePurchase::GrantPlane(*mPlaneData); };
    const PlanePurchase::Flow flow{"gem_UpgradePlane", "buy_plane", false, false};
    const auto after = [this](bool bought) {
        if (bought) BuyPlaneSuccess();
    };
    if (Btn_GemBuy)
        Btn_GemBuy->onClick().AddListener(
            [this, flow, granted, after] { after(PlanePurchase::BuyWithDiamonds(*mPlaneData, flow, granted)); });
    if (Btn_GoldBuy)
        Btn_GoldBuy->onClick().AddListener(
            [this, granted, after] { after(PlanePurchase::BuyWithGold(*mPlaneData, granted)); });
    if (Btn_AXCoin)
        Btn_AXCoin->onClick().AddListener(
            [this, flow, granted, after] { after(PlanePurchase::BuyWithWeekCoins(*mPlaneData, flow, granted)); });
    // The store gives no result here; OnPaymentResult or the kSignedGotPlane event ends the mode
    // later.
    if (Btn_PayBuy) Btn_PayBuy->onClick().AddListener([this] { PlanePurchase::BuyInStore(*mPlaneData); });
    if (Btn_DailyReward)
        Btn_DailyReward->onClick().AddListener([] { WidgetSupport::OpenPopUpObject(WindowNames::kUI_DailyReward); });
}

// This window listens to the raised event too; purchase mode has been left by then, so the second
// call returns at its first test.
void UI_Plane_Upgrade::BuyPlaneSuccess() {
    LeavePurchaseModeIfOwned();
    // The plane screen below refreshes its own display of the plane.
    Raise(RefreshGroups::kSignedGotPlane);
}

// The owned flag decides, not the path that led here, and clearing purchaseMode_ makes repeated
// calls do nothing.
void UI_Plane_Upgrade::LeavePurchaseModeIfOwned() {
    if (!purchaseMode_ || !mPlaneData || !mPlaneData->mGotTag_) return;
    purchaseMode_ = false;
    PlanePurchase::HideButtons(Purchase());
    UI_WindowBase::SetShown(Btn_Upgrade.get(), true);
    // Runs after the button is shown, so that it can still disable or hide it according to stage
    // and rank.
    CheckIsLocked();
}

// Reached from the close button, the backdrop and the back key; closed_ lets the first call
// through. UpgradePlaneREQ goes out here for the visit as a whole, not after each upgrade.
void UI_Plane_Upgrade::CloseWindow() {
    if (closed_) return;
    closed_ = true;
    mStage.Close();
    if (Btn_Close) Btn_Close->SetInteractable(false);
    if (Panel) Panel->OnClick = nullptr;
    RefuseClicksUntilDestroyed();
    if (GameManager* gm = LiveGameManager()) gm->UpgradePlaneREQ();
    if (auto* window = GetComponent<UI_Window>()) window->RunOutAction();
}

void UI_Plane_Upgrade::OnDestroy() {
    HangarStage::DestroyChildren(mStage.mPlaneObj_Show.get());
    // Placed here rather than in CloseWindow, so the upload also runs when the window is destroyed
    // without being closed first.
    if (GameManager* gm = LiveGameManager()) gm->UpLoadUserData(false);
    UI_Plane_Upgrade_Generated::OnDestroy();
}

engine::Routine UI_Plane_Upgrade::ModelRoutine() {
    return HangarStage::LoadModel(
        mPlaneData ? mPlaneData->mModelPath_ : std::string(), [this](engine::GameObject& prefab) {
            // Loading ends some time later, when the anchor may already be gone.
            if (!mStage.mPlaneObj_Show) return;
            HangarStage::PlayShowIdle(HangarStage::PlaceModel(prefab, mStage.mPlaneObj_Show->transform(), false));
        });
}

ENGINE_REGISTER_TYPE(UI_Plane_Upgrade);

}  // namespace game
