/*
 * Lets the player browse planes, see one's stats and model, and fly, upgrade or buy it. Start
 * wires buttons and refresh events, builds the list by sort id and shows the plane now flown; a
 * tap on a list item goes through OnPlaneItemSelected, which sets curSelectedPlane, the state the
 * buttons and events act on. Purchases run through PlanePurchase and come back as a callback or an
 * event, after which the owned state is redrawn. CloseWindow removes the window, and OnDestroy
 * brings the main menu back and releases assets.
 */
#include "screens/hangar/UI_SelectPlane.h"

#include "battle/effects/BindAudioSource.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/KeyedAssetLoader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StringFormat.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VideoClip.h"
#include "screens/hangar/Btn_PlaneItemSAComponent.h"
#include "screens/hangar/HangarStage.h"
#include "screens/links/IUI_Plane_Upgrade.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/links/EquipmentWindows.h"
#include "ui/widgets/TopMenu.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {
namespace {

constexpr float kModelViewHeight = 720;
constexpr float kScrollTime = 0.3f;
constexpr int kUpgradeLockedTip = 66;

// Gives null while no manager exists, so callers test the result before using it.
UI_Manager* Ui() {
    return UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
}
// Compares data indices and says nothing about ownership, which callers test through mGotTag_.
// Without a GameManager no plane counts as flown.
bool IsFlown(const PlayerPlaneData& plane) {
    GameManager* gm = LiveGameManager();
    return gm && gm->mCurSelectedPlaneIndex_ == plane.mDataIndex_;
}
// Skips a null button, so the wiring code can pass every holder field without testing it.
void OnClick(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick().AddListener(std::move(action));
}

}  // namespace

// Item positions are centres that grow more negative downwards, and contentY grows as the list
// scrolls. With cell 100 and view 500, an item at -250 under contentY 260 has its top 60 above the
// view, so the target is 200. An item at -750 under contentY 0 ends at 800, below the view, so the
// target is 300. An item fully in view gives no target.
std::optional<float> UI_SelectPlane::ScrollTargetY(float itemY, float contentY, float cell, float view) {
    if (-cell / 2 - itemY - contentY < 0) return -cell / 2 - itemY;
    if (view < cell / 2 - itemY - contentY) return cell / 2 - itemY - view;
    return std::nullopt;
}

void UI_SelectPlane::Start() {
    UI_SelectPlane_Generated::Start();
    HangarStage::CapSortingOrder(gameObject(), kSortingCap);
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    // Kept before the first plane is shown, because Purchase hands this pattern over together with
    // its label each time.
    Text_AXCoin_Need_Text_Bak = WidgetSupport::LabelFormat(Text_AXCoin_Need.get());
    UI_WindowBase::SetShown(Btn_Restore.get(), false);
    // The holder must be known before the first selection, since ModelRoutine activates it and
    // places the loaded model under it. It may be null, and then no model is placed.
    if (gm) mPlaneObj_Select = gm->GetRegisterGameObject("PlaneObj_select");
    if (auto* view = RI_HeroModelView ? dynamic_cast<engine::RectTransform*>(RI_HeroModelView->transform()) : nullptr) {
        const float height = view->rect().height;
        // A taller view is shifted by half its excess height: at 800 the anchored y grows by 40.
        // At 720 or less it stays where it is.
        if (height > kModelViewHeight) {
            engine::Vector2 p = view->anchoredPosition();
            p.y += (height - kModelViewHeight) / 2;
            view->SetAnchoredPosition(p);
        }
    }
    WireButtons();
    // The Upgrade button later reads this stored flag, not the model's stage.
    upgradeOpen_ = model && model->mAchieveStage_ >= GameRunState::UL_PlaneUpgrade;
    UI_WindowBase::SetShown(Upgrade_Disable.get(), !upgradeOpen_);
    RegisterEvents();
    // Must run before the first OnPlaneItemSelected, because it fills mPlaneLvStr and mPlaneMaxLv,
    // which the plane's level label is formatted with.
    RefreshTopStrip();
    if (model) {
        // Points into the model's own dictionary, so later changes to it are seen here and the
        // pointer is good only while the model lives.
        mAllPlaneDataDic = &model->mAllPlaneDataDic_;
        BuildPlaneList();
        // Comes after BuildPlaneList so that the flown plane already has a list item to scroll to.
        if (gm) OnPlaneItemSelected(gm->mCurSelectedPlaneIndex_);
    }
    if (gm) gm->ShowOrHideMainMenu(false);
}

void UI_SelectPlane::WireButtons() {
    OnClick(Btn_Back.get(), [this] { CloseWindow(true); });
    RegisterBackKey([this] { CloseWindow(false); });
    OnClick(Btn_View.get(), [this] { OpenUpgradeWindow(); });
    OnClick(Btn_Select.get(), [this] { OnSelect(); });
    OnClick(Btn_Upgrade.get(), [this] {
        if (!curSelectedPlane) return;
        // Before the unlock stage the button stays usable but only shows a tip with the stage
        // number that opens upgrades.
        if (upgradeOpen_) {
            OpenUpgradeWindow();
        } else if (GameRunningData* model = LiveRunningData()) {
            model->ShowTips(Format(model->GetShowText(kUpgradeLockedTip), GameRunState::UL_PlaneUpgrade), true);
        }
    });
    // The listeners outlive this method, so they take copies of these two locals.
    const auto granted = [this] { BuyPlaneSuccess(); };
    const PlanePurchase::Flow flow{"gem_BuyPlane_{0}", "unluck_plane", true, true};
    OnClick(Btn_GemBuy.get(), [this, flow, granted] {
        if (curSelectedPlane) PlanePurchase::BuyWithDiamonds(*curSelectedPlane, flow, granted);
    });
    OnClick(Btn_GoldBuy.get(), [this, granted] {
        if (curSelectedPlane) PlanePurchase::BuyWithGold(*curSelectedPlane, granted);
    });
    OnClick(Btn_AXCoin.get(), [this, flow, granted] {
        if (curSelectedPlane) PlanePurchase::BuyWithWeekCoins(*curSelectedPlane, flow, granted);
    });
    // The store purchase takes no success callback; its outcome reaches the screen through
    // OnPaymentResult.
    OnClick(Btn_PayBuy.get(), [this] {
        if (curSelectedPlane) PlanePurchase::BuyInStore(*curSelectedPlane);
    });
    OnClick(Btn_DailyReward.get(), [] { WidgetSupport::OpenPopUpObject(WindowNames::kUI_DailyReward); });
}

void UI_SelectPlane::RegisterEvents() {
    UI_Manager* ui = Ui();
    if (!ui) return;
    ListenForPaymentResults();
    ui->RegisterRefreshEvent(
        gameObject(), [this](const std::string&) { OnSignedGotPlane(); }, RefreshGroups::kSignedGotPlane);
    ui->RegisterRefreshEvent(
        gameObject(), [this](const std::string&) { OnPlaneUpgrade(); }, RefreshGroups::kPlaneUpgrade);
    ui->RegisterRefreshEvent(
        gameObject(), [this](const std::string&) { OnRefreshPlaneInfoIos(); }, RefreshGroups::kRefreshPlaneInfo_IOS);
    // One handler serves both the default refresh and the currency change, as either may alter the
    // balances shown.
    const auto counters = [this](const std::string&) { RefreshCounters(); };
    ui->RegisterRefreshEvent(gameObject(), counters, RefreshGroups::kDefault);
    ui->RegisterRefreshEvent(gameObject(), counters, RefreshGroups::kChangeGoldOrDiamond);
    ui->RegisterRefreshEvent(
        gameObject(), [this](const std::string&) { RefreshAvatar(); }, RefreshGroups::kRefresh_Avatar_Icon);
}

void UI_SelectPlane::RefreshTopStrip() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    OnClick(Bg_Level.get(), [] {
        if (auto* info = WidgetSupport::OpenPopUp<IUI_PlayerInfo>(WindowNames::kUI_PlayerInfo)) info->ShowSelfInfo(0);
    });
    // The stored rank counts from one less than the level shown: rank 4 gives 5. The same number
    // is the player level on the strip and the maximum in the plane's level label.
    mPlaneMaxLv = model->mRankLevel_ + 1;
    mPlaneLvStr = WidgetSupport::LabelFormat(Text_TMP_PlaneLevel.get());
    const int needed = model->GetRankUpgradeExp(model->mRankLevel_);
    // A rank with no positive requirement shows a full bar, which also avoids dividing by zero.
    // Otherwise 30 of 120 gives 0.25; the casts keep the fraction.
    if (Bg_Exp) Bg_Exp->SetValue(needed > 0 ? static_cast<float>(model->mRankExp_) / static_cast<float>(needed) : 1.0f);
    WidgetSupport::SetText(Text_TMP_PlayerLevel.get(),
                           Format(WidgetSupport::LabelFormat(Text_TMP_PlayerLevel.get()), mPlaneMaxLv));
    UI_WindowBase::SetShown(Bg_Level_Normal.get(), gm->IsShowNormalIcon());
    UI_WindowBase::SetShown(Bg_Level_Silver.get(), gm->IsShowSliverIcon());
    UI_WindowBase::SetShown(Bg_Level_Glod.get(), gm->IsShowGoldIcon());
    if (SelectPlane && NimboSdk::Instance().HasNotch()) {
        engine::Vector3 p = SelectPlane->transform()->localPosition();
        p.y -= gm->mNotchAdaptY_;
        SelectPlane->transform()->SetLocalPosition(p);
    }
    RefreshCounters();
    RefreshAvatar();
}

void UI_SelectPlane::RefreshCounters() {
    TopMenu::ShowBalances(Text_TMP_SpNum.get(), Text_TMP_GemNum.get(), Text_TMP_CoinNum.get());
}

void UI_SelectPlane::RefreshAvatar() {
    TopMenu::ShowAvatar(Img_Avatar.get());
}

void UI_SelectPlane::BuildPlaneList() {
    if (!Btn_PlaneItem || !mAllPlaneDataDic) return;
    engine::GameObject* prototype = Btn_PlaneItem->gameObject();
    prototype->SetActive(false);
    engine::Transform* parent = prototype->transform()->parent();
    auto* group = parent ? parent->GetComponent<engine::ToggleGroup>() : nullptr;
    const int count = static_cast<int>(mAllPlaneDataDic->size());
    std::map<int, int> placed;  // sort id -> data index, so a repeated sort id is told once
    // Looks up each position from 0 to count - 1 among the sort ids, so the list follows them and
    // not the dictionary's keys. Sort ids 0, 2 and 2 give two rows: position 1 is skipped, and the
    // second plane with id 2 is left out. An id outside that range is never listed.
    for (int position = 0; position < count; ++position) {
        std::shared_ptr<PlayerPlaneData> plane;
        for (const auto& [index, candidate] : *mAllPlaneDataDic)
            if (candidate && candidate->mSortID_ == position) {
                if (plane) {
                    engine::Log::Warningf("UI_SelectPlane: planes {} and {} share sort id {}; only the first is listed",
                                          plane->mDataIndex_, index, position);
                    break;
                }
                plane = candidate;
            }
        if (!plane) {
            engine::Log::Warningf("UI_SelectPlane: no plane has sort id {}; its place is skipped", position);
            continue;
        }
        engine::GameObject* clone = engine::Object::Instantiate(prototype, parent);
        if (!clone) continue;
        clone->SetActive(true);
        // Rows are counted by items placed, so a skipped position leaves no hole. With a cell
        // height of 100 the centres lie at -50, -150 and so on, the layout ScrollTargetY reckons
        // with.
        if (auto* rt = dynamic_cast<engine::RectTransform*>(clone->transform()))
            rt->SetAnchoredPosition({0, -cellHight / 2 - cellHight * static_cast<float>(placed.size())});
        auto* item = clone->GetComponent<Btn_PlaneItemSAComponent>();
        if (!item) continue;
        // Sharing the parent's group makes the clones' toggles exclude one another.
        if (auto* toggle = clone->GetComponent<engine::Toggle>(); toggle && group) toggle->SetGroup(group);
        item->InitWithData(plane, [this](int index) { OnPlaneItemSelected(index); });
        mAllPlaneItemDic[plane->mDataIndex_] = engine::Ref<Btn_PlaneItemSAComponent>(item);
        placed[position] = plane->mDataIndex_;
    }
    RefreshSelectionMarks();
}

// Marks follow the plane being flown, not the one being viewed, so browsing alone does not move
// them.
void UI_SelectPlane::RefreshSelectionMarks() {
    for (auto& [index, item] : mAllPlaneItemDic)
        if (item && item->mPlaneData) item->SetSelected(IsFlown(*item->mPlaneData));
}

void UI_SelectPlane::OnPlaneItemSelected(int index) {
    if (!mAllPlaneDataDic) return;
    const auto it = mAllPlaneDataDic->find(index);
    // An unknown index or a null record leaves the present plane on screen.
    if (it == mAllPlaneDataDic->end() || !it->second) return;
    CheckPlaneItemPosAnScroll(index);
    curSelectedPlane = it->second;
    // The routine reads curSelectedPlane, so that must be set first. The labels below do not wait
    // for the model to load.
    StartCoroutine(ModelRoutine());
    PlayerPlaneData& plane = *curSelectedPlane;
    WidgetSupport::SetText(Text_TMP_PlaneName.get(), plane.mName_());
    WidgetSupport::SetText(Text_TMP_HpNum.get(), std::to_string(plane.GetHpValue()));
    WidgetSupport::SetText(Text_TMP_AtkNum.get(), std::to_string(plane.GetAtkValue()));
    WidgetSupport::SetText(Text_TMP_PlaneLevel.get(), Format(mPlaneLvStr, plane.mLv_(), mPlaneMaxLv));
    if (Bg_PlaneType) plane.GetQualityBgImg2(WidgetSupport::IntoImage(Bg_PlaneType.get()));
    if (Icon_PlaneType) plane.GetQualityIcon(WidgetSupport::IntoImage(Icon_PlaneType.get()));
    if (VideoShow) {
        engine::VideoClip* clip = nullptr;
        if (!plane.mVideoName_.empty())
            if (GameProtoObjectsManager* protos = GameProtoObjectsManager::GetInstance())
                clip = protos->GetProtoObject<engine::VideoClip>(plane.mVideoName_);
        // Without a clip the video view is hidden and keeps its old clip, so no other plane's
        // video is seen.
        if (clip) VideoShow->SetClip(engine::Ref<engine::VideoClip>(clip));
        UI_WindowBase::SetShown(VideoShow, clip != nullptr);
    }
    GameRunningData* model = LiveRunningData();
    if (!plane.mSkillList_.empty() && model) {
        UI_WindowBase::SetShown(PlaneSkillInfo.get(), true);
        WidgetSupport::SetText(Text_TMP_SkillDesc.get(), plane.mDescription_());
        // Only the first skill supplies the icon, even when the plane has several.
        if (const auto skill = model->CreateBaseItem(ItemTable::kStageSkill, plane.mSkillList_.front(), 1, 1, 0))
            skill->GetIcon(WidgetSupport::IntoImage(Icon_PlaneSkill.get()));
    } else {
        UI_WindowBase::SetShown(PlaneSkillInfo.get(), false);
    }
    // An owned plane shows exactly one of the two, the mark when it is flown and Select when it is
    // not; a plane not owned shows neither.
    UI_WindowBase::SetShown(Text_PlaneSelected.get(), plane.mGotTag_ && IsFlown(plane));
    UI_WindowBase::SetShown(Btn_Select.get(), plane.mGotTag_ && !IsFlown(plane));
    RefreshUpgrade();
    const PlanePurchase::Controls purchase = Purchase();
    if (plane.mGotTag_) {
        UI_WindowBase::SetShown(Btn_View.get(), false);
        PlanePurchase::HideButtons(purchase);
        return;
    }
    UI_WindowBase::SetShown(Btn_View.get(), true);
    PlanePurchase::ShowButtonOf(purchase, plane);
}

// The values are matched to the fields of Controls by position, so their order here must follow
// that declaration.
PlanePurchase::Controls UI_SelectPlane::Purchase() const {
    return {Btn_GoldBuy.get(),    Text_TMP_Gold.get(),   Btn_GemBuy.get(),         Text_TMP_Gem.get(),
            Btn_AXCoin.get(),     Text_AXCoin_Own.get(), Text_AXCoin_Need.get(),   Btn_PayBuy.get(),
            Text_TMP_Price.get(), Btn_DailyReward.get(), Text_AXCoin_Need_Text_Bak};
}

void UI_SelectPlane::RefreshUpgrade() {
    const bool owned = curSelectedPlane && curSelectedPlane->mGotTag_;
    UI_WindowBase::SetShown(Btn_Upgrade.get(), owned);
    // The && keeps the dereference from running when no plane is selected, because owned is then
    // false.
    UI_WindowBase::SetShown(Mark_Hint_Upgrade.get(), owned && HangarStage::MaterialHint(*curSelectedPlane));
}

void UI_SelectPlane::CheckPlaneItemPosAnScroll(int index) {
    const auto it = mAllPlaneItemDic.find(index);
    if (it == mAllPlaneItemDic.end() || !it->second) return;
    engine::Transform* item = it->second->transform();
    engine::Transform* content = item->parent();
    if (!content) return;
    const engine::Vector3 at = content->localPosition();
    const auto target = ScrollTargetY(item->localPosition().y, at.y);
    // No target means the row is already fully visible, and the list stays still. Otherwise only y
    // moves; x and z keep their values.
    if (!target) return;
    engine::TransformTweens::LocalMove(content, {at.x, *target, at.z}, kScrollTime);
}

void UI_SelectPlane::BuyPlaneSuccess() {
    if (!curSelectedPlane) return;
    PlanePurchase::GrantPlane(*curSelectedPlane);
    RefreshOwnedPlane();
}

// Expects curSelectedPlane to be set, which the callers check, and shows it as owned without
// running the full selection, so the model and video are left alone.
void UI_SelectPlane::RefreshOwnedPlane() {
    UI_WindowBase::SetShown(Btn_View.get(), false);
    UI_WindowBase::SetShown(Btn_Select.get(), !IsFlown(*curSelectedPlane));
    UI_WindowBase::SetShown(Text_PlaneSelected.get(), IsFlown(*curSelectedPlane));
    PlanePurchase::HideButtons(Purchase());
    if (const auto it = mAllPlaneItemDic.find(curSelectedPlane->mDataIndex_);
        it != mAllPlaneItemDic.end() && it->second)
        it->second->RefreshGotInfo();
    RefreshUpgrade();
}

void UI_SelectPlane::OnPaymentResult(int chargeType, int /*payId*/) {
    if (!PlanePurchase::IsPlanePurchaseChargeType(chargeType)) return;
    // The result handler granted and celebrated the plane its payload named; this screen only shows it.
    if (curSelectedPlane && curSelectedPlane->mGotTag_) RefreshOwnedPlane();
    // All items are refreshed, since the plane paid for need not be the one on view.
    for (auto& [index, item] : mAllPlaneItemDic)
        if (item) item->RefreshGotInfo();
}

void UI_SelectPlane::OnSignedGotPlane() {
    // Whoever made the plane owned granted and celebrated it; a plane the model does not own stays for sale.
    if (curSelectedPlane && curSelectedPlane->mGotTag_) RefreshOwnedPlane();
}

// Rewrites only what a level changes, namely HP, attack, level and the upgrade hint, and then has
// the list items update their levels.
void UI_SelectPlane::OnPlaneUpgrade() {
    if (!curSelectedPlane) return;
    WidgetSupport::SetText(Text_TMP_HpNum.get(), std::to_string(curSelectedPlane->GetHpValue()));
    WidgetSupport::SetText(Text_TMP_AtkNum.get(), std::to_string(curSelectedPlane->GetAtkValue()));
    WidgetSupport::SetText(Text_TMP_PlaneLevel.get(), Format(mPlaneLvStr, curSelectedPlane->mLv_(), mPlaneMaxLv));
    RefreshUpgrade();
    for (auto& [index, item] : mAllPlaneItemDic)
        if (item) item->RefreshPlaneLv();
}

void UI_SelectPlane::OnRefreshPlaneInfoIos() {
    for (auto& [index, item] : mAllPlaneItemDic)
        if (item) item->RefreshGotInfo();
    if (GameManager* gm = LiveGameManager()) gm->SaveSection("SavePlaneData", gm->mArchiveData_.get(), true, false);
    // The list refresh and the save above happen whatever is selected; the rest applies only when
    // the plane on view is owned.
    if (!curSelectedPlane || !curSelectedPlane->mGotTag_) return;
    UI_WindowBase::SetShown(Btn_View.get(), false);
    UI_WindowBase::SetShown(Btn_Select.get(), !IsFlown(*curSelectedPlane));
    UI_WindowBase::SetShown(Text_PlaneSelected.get(), IsFlown(*curSelectedPlane));
    for (engine::Button* b : {Btn_GoldBuy.get(), Btn_GemBuy.get(), Btn_PayBuy.get(), Btn_DailyReward.get()})
        if (b) UI_WindowBase::SetShown(b, false);
}

void UI_SelectPlane::OnSelect() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    // Only an owned plane that is not already flown can be chosen, so a repeated press neither
    // marks the model dirty nor saves again.
    if (!gm || !model || !curSelectedPlane || !curSelectedPlane->mGotTag_ || IsFlown(*curSelectedPlane)) return;
    UI_WindowBase::SetShown(Btn_Select.get(), false);
    UI_WindowBase::SetShown(Text_PlaneSelected.get(), true);
    // Set before the save and the marks: RefreshSelectionMarks finds the flown plane by reading
    // this index through IsFlown.
    gm->mCurSelectedPlaneIndex_ = curSelectedPlane->mDataIndex_;
    model->SetPlaneAbUpdateDirty();
    gm->SaveSection("SavePlaneData", gm->mArchiveData_.get(), true, false);
    RefreshSelectionMarks();
}

void UI_SelectPlane::OpenUpgradeWindow() {
    if (!curSelectedPlane) return;
    if (auto* window = WidgetSupport::OpenPopUp<IUI_Plane_Upgrade>(WindowNames::kUI_Plane_Upgrade))
        window->InitWithData(curSelectedPlane);
}

void UI_SelectPlane::CloseWindow(bool byButton) {
    if (closed_) return;
    // Set at once, so a second press of the button or the back key cannot repeat the teardown.
    closed_ = true;
    RefuseClicksUntilDestroyed();
    // The on-screen button also hides the holder, whereas the back key leaves it active.
    if (byButton && mPlaneObj_Select) mPlaneObj_Select->SetActive(false);
    // The model sits under a holder obtained from GameManager, so it is destroyed explicitly and
    // not left to the removal of this window.
    if (mPlaneModel_) engine::Object::Destroy(mPlaneModel_.get());
    if (UI_Manager* ui = Ui()) {
        ui->RemoveWindowByName(kName, true, 0);
        ui->InvokeRefreshEvent("", RefreshGroups::kUpdateEquipUI_RefreshPlane);
    }
}

void UI_SelectPlane::OnDestroy() {
    UI_SelectPlane_Generated::OnDestroy();
    // Undoes the hiding done at the end of Start, however the window came to be destroyed.
    if (GameManager* gm = LiveGameManager()) gm->ShowOrHideMainMenu(true);
    if (GameProtoObjectsManager* protos = GameProtoObjectsManager::GetInstance())
        protos->ReleaseProtoObjectByGroup("Plane", false);
    // Follows the release of the Plane group, so that assets just let go can count as unused.
    engine::Resources::UnloadUnusedAssets();
}

engine::Routine UI_SelectPlane::ModelRoutine() {
    if (mPlaneObj_Select) mPlaneObj_Select->SetActive(true);
    if (!curSelectedPlane) {
        if (mPlaneModel_) engine::Object::Destroy(mPlaneModel_.get());
        co_return;
    }
    const std::string key = curSelectedPlane->mModelPath_;
    // A plane without a path, or with the path last requested, keeps the model now shown, so
    // tapping the same plane again does not reload it.
    if (key.empty() || key == mPlaneModelPath_) co_return;
    // Recorded before the load starts, so a second tap during loading finds the path already taken
    // and starts no duplicate.
    mPlaneModelPath_ = key;
    // Whichever load ends last shows its model.
    auto place = [this](engine::GameObject& prefab) {
        if (!mPlaneObj_Select) return;
        // The old model goes only when the new prefab has arrived, so the holder is not empty
        // during the load.
        if (mPlaneModel_) engine::Object::Destroy(mPlaneModel_.get());
        mPlaneModel_ = HangarStage::PlaceModel(prefab, mPlaneObj_Select->transform(), true);
        HangarStage::PlayShowAndDirector(mPlaneModel_.get());
    };
    auto load = HangarStage::LoadModel(key, place);
    co_await std::move(load);
}

ENGINE_REGISTER_TYPE(UI_SelectPlane);

}  // namespace game
