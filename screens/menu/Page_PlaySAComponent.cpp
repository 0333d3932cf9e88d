/*
 * Runs the menu's play page: it wires the buttons, keeps hints and mode locks current, starts
 * battles and offers to resume an interrupted one. Start sets up the controls and then makes the
 * entry checks, with the resume check ahead of the pop-ups that depend on its outcome. Update
 * feeds Tick, whose checks keep their own pace by frames or seconds. A battle start goes from
 * OnStartGame through the bundle check to StartChecker and CheckToBattle, which takes the stamina,
 * saves the battle and leaves the state change to a coroutine. Other screens reach the page
 * through the refresh groups set up in RegisterBusGroups.
 */
#include "screens/menu/Page_PlaySAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "framework/Format.h"
#include "framework/StringExtention.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/records/BountyMissionRuntime.h"
#include "model/records/StageData.h"
#include "model/records/SweepData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/links/AssetDelivery.h"
#include "screens/startup/UI_Tips_StartGame_Download.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/WidgetSupport.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

namespace {

using Mode = GameManager::GameModeType;

constexpr int kNoStaminaTip = 29;
constexpr int kLockedModeText = 66;
constexpr int kResumePriority = 2000;
constexpr float kResumeDelay = 0.1f;
constexpr const char* kShieldGroup = RefreshGroups::kShieldAllInput;

// Adds the window on top of the others unless the caller asks for another mode, and gives null
// without a UI_Manager.
UI_WindowBase* OpenPopUp(const std::string& name, UI_Manager::UIAddType type = UI_Manager::UIAddType::eSuperposition) {
    UI_Manager* ui = UI_Manager::GetInstance();
    return ui ? ui->CreateAndAddWindowByName<UI_WindowBase>(name, WidgetSupport::kPopUp, type) : nullptr;
}

bool IsTutoring() {
    return UI_TutorManager::IsInstantiated() && UI_TutorManager::GetInstance()->IsTutoring();
}

void Track(const std::string& event, const std::string& value = {}) {
    NimboSdk::Instance().TrackEvent(event, value);
}

// The whole text has to be one number that fits an int. "12" gives 12, while "12a", " 12", "+12",
// an empty text or an overflowing number gives nothing.
std::optional<int> ParseInt(std::string_view s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

// Kept after the first success and asked for again while it is null, so a page that starts early
// picks the manager up later. Queue actions that can outlive the page call LiveGameManager
// instead.
GameManager* Page_PlaySAComponent::GM() {
    if (!mGm) mGm = LiveGameManager();
    return mGm;
}

void Page_PlaySAComponent::Start() {
    Page_PlaySAComponent_Generated::Start();
    HostStageCarousel();
    InitBtnListener();
    RefreshEndlessUI();
    RefreshHonorRoadUI();
    // The drop-down starts closed.
    UI_WindowBase::SetShown(Bg_SettingMenu, false);
    // Zero scale matches the closed state, so the first opening in OprateNormalBtnMenu grows the
    // panel from nothing.
    if (SettingMenu) SettingMenu->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
    UI_WindowBase::SetShown(Mark_Hint_TimingLogin, false);
    UI_WindowBase::SetShown(Btn_TimingLogin, false);
    mShowContactUS_ = false;
    UI_WindowBase::SetShown(Btn_ContactUs, mShowContactUS_);
    CheckEmailTips();
    CheckTaskTips();
    CheckMainTaskTips();
    CheckNewComerSign();
    // Has to come before the pop-up checks: it either raises isResumeWindowExist, which delayed
    // pop-ups read, or resets the saved battle. CheckEquipSupply reads mInBattleTag_ straight away
    // in this same Start.
    CheckToResumeBattle();
    InitPassStrip();
    InitTimeReward();
    InitOfferButtons();
    CheckComeBack();
    CheckDailyGiftPopUp();
    CheckLuckyEpicBoxPopUp();
    CheckEquipSupply();
    // The last battle's gold was credited with its display held back: the coins fly it into the bar.
    if (GameManager* gm = GM()) gm->DoCheckGoldInBattle();
}

// The stage carousel is a template of its own, made under its holder.
void Page_PlaySAComponent::HostStageCarousel() {
    if (!Stage) return;
    auto prefab = engine::Resources::Load<engine::GameObject>("UI/Pages/Stage");
    // A missing template costs the page its carousel and nothing else; Start goes on.
    if (!prefab) {
        engine::Log::Warning("Page_Play: the stage carousel template \"UI/Pages/Stage\" is missing");
        return;
    }
    if (engine::GameObject* carousel = engine::Object::Instantiate(prefab.get(), Stage->transform()))
        carousel->SetName("Stage");
}

void Page_PlaySAComponent::Update() {
    Tick(static_cast<float>(engine::Time::deltaTime()), engine::Time::frameCount());
}

// Takes the time step and frame number as arguments instead of reading the engine clock itself.
void Page_PlaySAComponent::Tick(float dt, int frame) {
    UpdateSupplyCountdowns(dt);
    UpdateHolidayCountdowns(dt);
    // Every 120th frame is about two seconds at 60 frames per second. While
    // IsCheckTimingLoginStatus is set, the check runs on every frame.
    if (frame % 120 == 0 || IsCheckTimingLoginStatus) CheckTimingLoginStatus();
    if (frame % 30 == 0) RefreshWonderfulActivityMark();
    DoAddPassKillCountLogic();
    DoTimeRewardTipsLogic(dt);
    DoCheckChestBoxLogic(dt);
    DoCheckSweepingLogic();
    DoBountyMissionRedPointLogic();
}

void Page_PlaySAComponent::DoCheckChestBoxLogic(float dt) {
    mChestBoxCheckIntervar += dt;
    if (mChestBoxCheckIntervar < 1) return;
    // Subtracting 1 instead of clearing keeps the remainder: 0.99 plus a frame of 0.03 gives 1.02
    // and leaves 0.02, so the checks do not drift. After a long frame the backlog is worked off at
    // one check per frame.
    mChestBoxCheckIntervar -= 1;
    GameManager* gm = GM();
    if (!gm) return;
    // A remaining time of -1 is no timer at all, not a ready chest.
    const bool ready = gm->GetRunningData()->GetSweepIsHaveAndIsCompleteByType(SweepType::ST_endless) ||
                       gm->RemainingBronzeChestTime() == 0 || gm->RemainingGoldChestTime() == 0;
    // The lock mask wins over a ready reward: no hint is shown on a mode the player cannot enter
    // yet. RefreshEndlessUI therefore decides the mask, and this line follows it.
    UI_WindowBase::SetShown(Mark_Hint_Endless, ready && !(Mask_Endless && Mask_Endless->gameObject()->activeSelf()));
}

void Page_PlaySAComponent::DoCheckSweepingLogic() {
    if (GameManager* gm = GM())
        UI_WindowBase::SetShown(Mark_Sweep_Endless, gm->GetRunningData()->IsSweeping(SweepType::ST_endless));
}

// Counts calls, not seconds, and looks through the missions on the 60th call or later. The counter
// is reset after the manager was found, so without one the next call tries again at once.
void Page_PlaySAComponent::DoBountyMissionRedPointLogic() {
    ++mCheckBountyMissionRedPointLogicTimer_;
    if (mCheckBountyMissionRedPointLogicTimer_ < 60 || !mDoCheckBountyMissionRedPointLogic_) return;
    GameManager* gm = GM();
    if (!gm) return;
    const auto now = static_cast<std::int64_t>(gm->GetTimeStamp(false));
    mCheckBountyMissionRedPointLogicTimer_ = 0;
    for (BountyMissionRuntime& entry : gm->GetRuntimeBountyMissionList()) {
        if (!gm->IsBountyMissionFinished(entry, now)) continue;
        // One finished mission is enough. Lowering the flag ends the polling, and the event
        // reaches the listener in RegisterBusGroups that shows the hint.
        mDoCheckBountyMissionRedPointLogic_ = false;
        if (UI_Manager* ui = UI_Manager::GetInstance())
            ui->InvokeRefreshEvent("", RefreshGroups::kUI_ShowBountyMissionRedPoint);
        return;
    }
}

void Page_PlaySAComponent::OnDestroy() {
    payments_.OwnerDestroyed();
    SkipAddPassKillCountLogic();
}

void Page_PlaySAComponent::InitBtnListener() {
    // Buttons that only open their window.
    const std::pair<engine::Ref<engine::Button>*, const char*> opens[] = {
        {&Btn_Handbook, WindowNames::kUI_Handbook},
        {&Btn_TimingLogin, WindowNames::kUI_TimingLogin},
        {&Btn_Task, WindowNames::kUI_Task_Popup},
        {&Btn_DailyReward, WindowNames::kUI_DailyReward},
        {&Btn_TaskNovice_Reward, WindowNames::kUI_Task_Achievement},
    };
    for (const auto& [button, window] : opens) {
        // The listener owns a copy of the window name, since opens ends with this method. Buttons
        // that the template does not bind are skipped.
        if (*button) (*button)->onClick().AddListener([name = std::string(window)] { OpenPopUp(name); });
    }

    if (Btn_StartGame) {
        Btn_StartGame->onClick().AddListener([this] { OnStartGame(); });
        // The button starts at zero size, waits one second and then grows for half a second, so it
        // reaches full size 1.5 seconds after this call.
        engine::Transform* t = Btn_StartGame->transform();
        t->SetLocalScale(engine::Vector3(0, 0, 0));
        engine::TransformTweens::Scale(t, 1.0f, 0.5f).SetDelay(1.0f).SetEase(engine::Ease::OutBounce).SetLink(t);
    }
    if (Btn_StartEndless) Btn_StartEndless->onClick().AddListener([this] { StartEndless(); });
    if (Btn_StartGround) Btn_StartGround->onClick().AddListener([this] { StartHonorRoad(); });
    if (GameManager* gm = GM()) UI_WindowBase::SetShown(First_DoubleReward, !gm->mEveryDayFirstPlayStage_);

    // The drop-down's buttons close it before they open their target.
    if (Btn_Mail) {
        // OprateNormalBtnMenu is a toggle. It closes the menu here because this button can be
        // reached only while the menu is open.
        Btn_Mail->onClick().AddListener([this] {
            OprateNormalBtnMenu();
            OpenPopUp(WindowNames::kUI_Mail);
            UI_WindowBase::SetShown(Btn_Mail, false);
        });
    }
    if (Btn_Set) {
        Btn_Set->onClick().AddListener([this] {
            OprateNormalBtnMenu();
            OpenPopUp(WindowNames::kUI_Setting);
        });
    }
    // The follow buttons of this region: only the social page is offered; its address is a setting without a
    // value here, so the button closes the menu and logs.
    UI_WindowBase::SetShown(Btn_FollowTap, false);
    UI_WindowBase::SetShown(Btn_FollowFB, true);
    UI_WindowBase::SetShown(Icon_FB, true);
    UI_WindowBase::SetShown(Icon_TT, false);
    if (Btn_FollowFB) {
        Btn_FollowFB->onClick().AddListener([this] {
            OprateNormalBtnMenu();
            engine::Log::Info("[Page_Play] the social page has no address configured");
        });
    }
    UI_WindowBase::SetShown(Btn_QQGroup, false);
    UI_WindowBase::SetShown(Btn_Discord, false);
    if (Btn_Unfold) Btn_Unfold->onClick().AddListener([this] { OprateNormalBtnMenu(); });
    if (Bg_SettingMenu) Bg_SettingMenu->onClick().AddListener([this] { OprateNormalBtnMenu(); });

    // Hidden by default; CheckBountyGate may show the button again and the refresh group its hint.
    UI_WindowBase::SetShown(Btn_FormationCruise, false);
    UI_WindowBase::SetShown(Mark_Hint_FormationCruise, false);
    if (Btn_FormationCruise) {
        Btn_FormationCruise->onClick().AddListener([this] {
            OpenPopUp(WindowNames::kUI_FormationCruise, UI_Manager::UIAddType::eMonopolize);
            UI_WindowBase::SetShown(Mark_Hint_FormationCruise, false);
        });
    }
    // Has to follow the hiding above, which would otherwise undo its result.
    CheckBountyGate();
    RegisterBusGroups();
}

// Links event groups to the page's checks, with the page's game object as the owner of each
// registration. The listeners capture a plain this, so they rely on that owner and must not be
// registered under an object that outlives the page.
void Page_PlaySAComponent::RegisterBusGroups() {
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return;
    engine::GameObject* owner = gameObject();
    ui->RegisterRefreshEvent(
        owner, [this](const std::string&) { UI_WindowBase::SetShown(Mark_Hint_FormationCruise, true); },
        RefreshGroups::kUI_ShowBountyMissionRedPoint);
    // Comes after the registration above, because the event it can raise would otherwise find no
    // listener. The call also counts as one of the 60.
    DoBountyMissionRedPointLogic();
    ui->RegisterRefreshEvent(
        owner, [this](const std::string&) { CheckToBattle(); }, RefreshGroups::kPage_Play_CheckToBattle);
    ui->RegisterRefreshEvent(
        owner, [this](const std::string&) { CheckEmailTips(); }, RefreshGroups::kRefreshMailTips);
    ui->RegisterRefreshEvent(
        owner, [this](const std::string&) { CheckTaskTips(); }, RefreshGroups::kPage_Play_CheckTaskTips);
    ui->RegisterRefreshEvent(
        owner, [this](const std::string&) { CheckMainTaskTips(); }, RefreshGroups::kPage_Play_CheckMainTaskTips);
    ui->RegisterRefreshEvent(
        owner, [this](const std::string&) { CheckNewComerSign(); }, RefreshGroups::kDailyReward_Signed);
    ui->RegisterRefreshEvent(
        owner,
        [this](const std::string& arg) {
            // An event that carries an argument is ignored here.
            if (arg.empty()) CheckLuckyEpicBoxPopUp();
        },
        RefreshGroups::kCheckLuckyEpicBoxData);
    ui->RegisterRefreshEvent(
        owner,
        [this](const std::string&) {
            // Refreshes hints and locks but leaves out the come-back and daily gift checks, which
            // belong to the page's first entry.
            CheckTimeReward();
            CheckTaskTips();
            CheckMainTaskTips();
            CheckOfflineRewardShow();
            CheckNewComerSign();
            RefreshEndlessUI();
            RefreshHonorRoadUI();
        },
        RefreshGroups::kCheckOpen);
}

void Page_PlaySAComponent::OnStartGame() {
    GameManager* gm = GM();
    if (!gm) return;
    gm->SetCurrentStageIndex(gm->mCurrentStageIndex_);
    // Endless mode looks its bundles up under stage 1000, while a normal stage such as 7 uses its
    // own number.
    const int stage = gm->mGameModeType_ == Mode::eEndlessMode ? 1000 : gm->mCurrentStageIndex_;
    // In the packaged game nothing is missing and the start goes on at once.
    UI_Tips_StartGame_Download::OpenOrContinue(stage, AssetDelivery::Get().MissingBundlesOfStage(stage),
                                               [page = engine::Ref<Page_PlaySAComponent>(this)](bool) {
                                                   // The page may be gone by the time the continuation
                                                   // runs. Its bool argument is ignored, so both values
                                                   // lead to the start.
                                                   if (page) page->StartChecker();
                                               });
}

// The battle attempt comes first and the tracking follows, even when the attempt ended for lack of
// stamina. Endless mode sends neither event. The refresh group calls CheckToBattle directly and so
// bypasses this tracking.
void Page_PlaySAComponent::StartChecker() {
    GameManager* gm = GM();
    CheckToBattle();
    if (gm->mGameModeType_ == Mode::eEndlessMode) return;
    if (!gm->mStartPlay_) {
        gm->mStartPlay_ = true;
        gm->saveDotData(gm->mArchiveData_.get(), true, false);
        Track("start_play");
    }
    // Waits for mCloseDailyReward_ as well, so the first start may send start_play alone and a
    // later one click_play_tab. The saved flags keep both events from being sent twice.
    if (!gm->mClickStartBtn_ && gm->mCloseDailyReward_) {
        gm->mClickStartBtn_ = true;
        Track("click_play_tab");
        gm->saveDotData(gm->mArchiveData_.get(), true, false);
    }
}

// Pays for the stage and moves the game towards the battle. The steps build on each other: stamina
// is tested and taken, the old battle is reset, the new one is marked and saved, and then the
// delayed state change is started.
void Page_PlaySAComponent::CheckToBattle() {
    GameManager* gm = GM();
    if (!gm) return;
    GameRunningData& model = *gm->GetRunningData();
    // Exactly the cost of one stage is enough. Below it nothing is spent or reset; the player sees
    // the tip and then the window to buy energy.
    if (model.mStamina() < kStaminaPerStage) {
        model.ShowTips(kNoStaminaTip, true, "");
        StartCoroutine(WaitToOpenBuyEnergy());
        return;
    }
    AdvertisementHelper::ShowInterLevelStart();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("Close", kShieldGroup);
    model.ConsumeStorageItem(ItemType::ePower, kStaminaPerStage, true, "");
    gm->ResetStageFightingVars();
    gm->mResumeGameTag = false;
    // The reset comes before the battle tag is raised and the saves come after it, so what is
    // saved describes the new battle and not the previous one.
    gm->ResetBattleData(false);
    gm->mInBattleTag_ = true;
    // From here an interrupted start is offered for resume.
    gm->SaveBattleDetailData(gm->mArchiveData_.get(), true);
    gm->SaveBattleData(gm->mArchiveData_.get(), true);
    StartCoroutine(WaitToBattle());
    IOnlineLink& online = gm->OnlineLink();
    online.doConsumeStaminaDot(kStaminaPerStage);
    online.doConsumeStaminaDot("start_game", kStaminaPerStage);
    online.doBattleStartDot();
    // The counter runs down to 0, where the event is sent, and the test for at least 1 then keeps
    // it from being sent again. If it stood at 20 and a stage cost 5, the fourth start would send
    // it.
    if (gm->mEveryDayUseStamina_ >= 1) {
        gm->mEveryDayUseStamina_ -= kStaminaPerStage;
        if (gm->mEveryDayUseStamina_ == 0) Track("use_20energy");
        gm->saveDotData(gm->mArchiveData_.get(), true, false);
    }
    // At or above the maximum there is nothing to recharge, so no notice is needed.
    if (model.mStamina() < model.mMaxStamina_()) ScheduleStaminaNotification();
}

void Page_PlaySAComponent::ScheduleStaminaNotification() {
    if (GameManager* gm = GM()) gm->DoStaminaRecallNotice();
}

engine::Routine Page_PlaySAComponent::WaitToOpenBuyEnergy() {
    co_await engine::WaitForSeconds(0.8);
    OpenPopUp(WindowNames::kUI_BuyEnergy_Popup);
}

// Runs one second after CheckToBattle has paid and saved, so a game closed during the wait still
// finds a marked battle. The manager is fetched after the wait, since it may have gone in the
// meantime.
engine::Routine Page_PlaySAComponent::WaitToBattle() {
    co_await engine::WaitForSeconds(1);
    GameManager* gm = GM();
    if (!gm) co_return;
    gm->SetmGameState_(GameManager::GameState::eReadyPlay);
    gm->mRevive_ = 0;
    gm->ShowCurtain(false);
}

// Either offers the marked battle or resets it, so a battle that cannot be resumed does not come
// up again on the next entry.
void Page_PlaySAComponent::CheckToResumeBattle() {
    GameManager* gm = GM();
    if (!gm || !gm->mInBattleTag_) return;
    bool offer = false;
    // Positive health or exactly -10000 allows an offer; 0 or -1 does not. With health 35 in stage
    // 4, the offer also needs data for stage 4, while endless mode needs no stage lookup.
    if (gm->mPlayerHp_ > 0 || gm->mPlayerHp_ == -10000) {
        // Packaged content holds every stage's bundles: a stage that exists can be resumed.
        offer = gm->mGameModeType_ == Mode::eEndlessMode ||
                gm->GetRunningData()->GetStageData(gm->mCurrentStageIndex_) != nullptr;
    }
    if (offer) {
        DelayToPopResume();
    } else {
        gm->ResetBattleData(true);
    }
}

void Page_PlaySAComponent::DelayToPopResume() {
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return;
    // Raised when the offer is queued, not when its window opens, so pop-ups that yield to it also
    // hold back during the delay. Every way out of the action has to lower it while the page
    // exists, or those pop-ups would stay blocked.
    isResumeWindowExist = true;
    engine::Ref<Page_PlaySAComponent> self(this);
    ui->AddPopUiAction(
        kResumePriority,
        [self]() -> UI_WindowBase* {
            // Taken without the page, because the saved battle has to be reset even if the page
            // has gone.
            GameManager* gm = LiveGameManager();
            if (!self || IsTutoring()) {
                // The offer is refused for the player: the battle is dropped and the page's pop-ups go on.
                if (gm) gm->ResetBattleData(true);
                if (self) self->isResumeWindowExist = false;
                return nullptr;
            }
            UI_WindowBase* window = OpenPopUp(WindowNames::kUI_ResumeGame);
            if (!window) {
                // A window that cannot be opened is treated like a refused offer: without it the
                // player has no way to answer.
                if (gm) gm->ResetBattleData(true);
                self->isResumeWindowExist = false;
                return nullptr;
            }
            // Answered either way, the window goes: the flag goes with it.
            auto previous = std::move(window->OnDestroyCallBack);
            window->OnDestroyCallBack = [self, previous] {
                if (previous) previous();
                if (self) self->isResumeWindowExist = false;
            };
            // The queue does not wait for this window.
            return nullptr;
        },
        kResumeDelay);
}

// Puts the unlocking stage into the text for locked modes. It needs a live GameManager, which both
// callers have tested.
void Page_PlaySAComponent::ShowLockToast(int unlockStage) {
    GameRunningData& model = *GM()->GetRunningData();
    model.ShowTips(Format(model.GetShowText(kLockedModeText), unlockStage), true);
}

void Page_PlaySAComponent::StartEndless() {
    GameManager* gm = GM();
    if (!gm) return;
    if (gm->GetRunningData()->mAchieveStage_ >= GameManager::UL_Endless) {
        GameRunningData* model = gm->GetRunningData();
        // A finished sweep takes precedence over the mode's window: this tap claims the rewards
        // and the next one opens the window.
        if (auto sweep = model->GetSweepDataByType(SweepType::ST_endless); sweep && sweep->GetIsCompleteSweep()) {
            // The sweep goes before its rewards are made, so a second tap claims nothing.
            model->RemoveSweepDataByType(SweepType::ST_endless);
            gm->GetSweepRewardsByType(SweepType::ST_endless, 0, sweep->mUsePlaneIndex == 3);
            return;
        }
        OpenPopUp(WindowNames::kUI_Endless_Main);
        return;
    }
    ShowLockToast(GameManager::UL_Endless);
    RefreshEndlessUI();
}

// Sets the locked look first and lifts the mask once the required stage is reached, so without a
// GameManager the mode stays locked. The hint is switched off here and comes back through
// DoCheckChestBoxLogic.
void Page_PlaySAComponent::RefreshEndlessUI() {
    GameManager* gm = GM();
    UI_WindowBase::SetShown(Btn_StartEndless, true);
    UI_WindowBase::SetShown(Mark_Hint_Endless, false);
    UI_WindowBase::SetShown(Mask_Endless, true);
    if (gm && gm->GetRunningData()->mAchieveStage_ >= GameManager::UL_Endless)
        UI_WindowBase::SetShown(Mask_Endless, false);
}

void Page_PlaySAComponent::StartHonorRoad() {
    GameManager* gm = GM();
    if (!gm) return;
    if (gm->GetRunningData()->mAchieveStage_ >= GameManager::UL_HonorRoad) {
        OpenPopUp(WindowNames::kUI_ProvingGround_Main);
        return;
    }
    ShowLockToast(GameManager::UL_HonorRoad);
    RefreshHonorRoadUI();
}

// Follows the same pattern as the endless mode, except that the button itself is hidden and
// reaching the stage lifts only the mask.
void Page_PlaySAComponent::RefreshHonorRoadUI() {
    GameManager* gm = GM();
    UI_WindowBase::SetShown(Btn_StartGround, false);
    UI_WindowBase::SetShown(Mark_Hint_Ground, false);
    UI_WindowBase::SetShown(Mask_Ground, true);
    if (gm && gm->GetRunningData()->mAchieveStage_ >= GameManager::UL_HonorRoad)
        UI_WindowBase::SetShown(Mask_Ground, false);
}

// Shows the button when the setting holds exactly two numbers, a switch equal to 1 and a stage the
// player has reached. "1,10" shows it from stage 10 on; "0,10", "1", "1,2,3" and "1,x" leave it
// hidden. It also needs a network connection or a valid network time.
void Page_PlaySAComponent::CheckBountyGate() {
    GameManager* gm = GM();
    if (!gm || !(NimboSdk::Instance().IsNetworkConnected() || ServerClock::NetTimeValid())) return;
    const std::string_view setting = kBountySetting;
    const size_t comma = setting.find(',');
    if (comma == std::string_view::npos || setting.find(',', comma + 1) != std::string_view::npos) return;
    const auto enabled = ParseInt(setting.substr(0, comma));
    const auto stage = ParseInt(setting.substr(comma + 1));
    // A switch that could not be parsed is an empty optional, which never equals 1, so this test
    // covers it too.
    if (enabled != 1 || !stage) return;
    if (gm->GetRunningData()->mAchieveStage_ >= *stage) UI_WindowBase::SetShown(Btn_FormationCruise, true);
}

// Opens or closes the drop-down depending on whether its background is active. isOnMenuActTag
// rejects taps until the fade has ended, so two opposite animations cannot overlap.
void Page_PlaySAComponent::OprateNormalBtnMenu() {
    if (isOnMenuActTag || !Bg_SettingMenu || !SettingMenu) return;
    isOnMenuActTag = true;
    engine::GameObject* bg = Bg_SettingMenu->gameObject();
    auto* group = bg->GetComponent<engine::CanvasGroup>();
    engine::Ref<engine::CanvasGroup> fade(group);
    engine::Ref<Page_PlaySAComponent> self(this);
    // Both accessors tolerate a missing CanvasGroup. The tween then changes nothing but still
    // completes, which matters because its OnComplete releases isOnMenuActTag.
    const auto fadeTo = [fade](float alpha, float duration) {
        return engine::Tweens::To([fade] { return fade ? fade->alpha() : 0.0f; },
                                  [fade](float a) {
                                      if (fade) fade->SetAlpha(a);
                                  },
                                  alpha, duration);
    };
    engine::Transform* panel = SettingMenu->transform();
    if (bg->activeSelf()) {
        // Closing blocks the background at once, while opening enables it after the fade, so it
        // takes no taps while fading.
        Bg_SettingMenu->SetInteractable(false);
        engine::TransformTweens::Scale(panel, 0.0f, 0.2f).SetEase(engine::Ease::InBack).SetLink(panel);
        // The fade of 0.25 seconds outlasts the shrinking of 0.2, so the panel has finished before
        // the background is hidden.
        fadeTo(0.0f, 0.25f).SetLink(bg).OnComplete([self] {
            if (!self) return;
            UI_WindowBase::SetShown(self->Bg_SettingMenu, false);
            self->isOnMenuActTag = false;
        });
    } else {
        bg->SetActive(true);
        engine::TransformTweens::Scale(panel, 1.0f, 0.2f).SetEase(engine::Ease::OutBack).SetLink(panel);
        fadeTo(1.0f, 0.15f).SetLink(bg).OnComplete([self] {
            if (!self) return;
            if (self->Bg_SettingMenu) self->Bg_SettingMenu->SetInteractable(true);
            self->isOnMenuActTag = false;
        });
    }
}

// The unfold badge sums both sources, since it stands for the closed menu: 3 mails and 2 unread
// messages show 3, 2 and 5. A missing manager or mail list counts as 0.
void Page_PlaySAComponent::CheckEmailTips() {
    GameManager* gm = GM();
    const auto& mails = gm ? gm->GetRunningData()->mEmails_ : nullptr;
    const int m = mails ? static_cast<int>(mails->size()) : 0;
    const int c = mContactUsUnreadMsgCount_;
    UI_WindowBase::SetShown(Mark_HintNum_Mail, m > 0);
    UI_WindowBase::SetShown(Mark_HintNum_Unfold, m + c > 0);
    UI_WindowBase::SetShown(Mark_HintNum_ContactUs, c > 0);
    if (Text_TMP) Text_TMP->SetText(std::to_string(c));
    if (Text_TMP_Num_Mail) Text_TMP_Num_Mail->SetText(std::to_string(m));
    if (Text_TMP_Num_Unfold) Text_TMP_Num_Unfold->SetText(std::to_string(m + c));
}

void Page_PlaySAComponent::Reflect(engine::TypeBuilder<Page_PlaySAComponent>& t) {
    // The text is the name under which the field is registered, so renaming the member alone does
    // not change it.
    t.Field("isResumeWindowExist", &Page_PlaySAComponent::isResumeWindowExist);
}

ENGINE_REGISTER_TYPE(Page_PlaySAComponent);

}  // namespace game
