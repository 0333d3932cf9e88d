// The main menu's routines: the page-entry routines that answer a battle's or a mode's return request, the
// wait for a pager page, the start-up chain (new chapter, module announcements, forced tutorials, pop-up
// check), the pop-up producers and the pointing marker.
#include "controller/GameManager.h"
#include "framework/TransformExtension.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "protocol/Plane.pb.h"
#include "screens/links/ActivityMarks.h"
#include "screens/links/IUI_Expedition_Main.h"
#include "screens/links/IUI_Main_SkillEquip_Unlock.h"
#include "screens/links/IUI_Ranking.h"
#include "screens/links/IUI_WorldBoss.h"
#include "screens/links/WindowLink.h"
#include "screens/menu/UI_MainMenu.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/HVPageView.h"
#include "ui/widgets/WidgetSupport.h"

#include <array>

namespace game {

namespace {

// Rows are matched to UnlockMenuModule by index alone, so a new enumerator needs its row at the
// same place. A row left out at the end would be filled with stage 0 and false without an error.
constexpr std::array<UI_MainMenu::ModuleRow, static_cast<std::size_t>(UI_MainMenu::UnlockMenuModule::EModuleCount)>
    kModules = {{{4, false},
                 {8, false},
                 {4, false},
                 {3, false},
                 {6, false},
                 {5, false},
                 {7, false},
                 {9, false},
                 {10, false},
                 {3, true},
                 {14, true},
                 {15, false}}};

constexpr int kAnnouncementPriority = 10000;
// Serves both as the gap handed to the pop-up queue and as the real-time wait before an
// equipment-page announcement is queued.
constexpr float kAnnouncementGap = 1.2f;

bool TutorRunning() {
    UI_TutorManager* tutor = UI_TutorManager::GetInstance();
    return tutor && tutor->IsTutoring();
}

// More than the main menu itself is open outside "TopMost"; `curtain`: the transition curtain counts too.
bool Busy(bool curtain = true) {
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return false;
    // The count includes the main menu, hence the comparison with 1. With the menu and the curtain
    // open the count is 2: that is busy when the curtain counts (2 - 0 > 1), and not busy when it
    // doesn't (2 - 1 = 1).
    const int others = curtain || !ui->IsWindowExist(WindowNames::kUI_LoadingSkelo) ? 0 : 1;
    return ui->GetAllUIWindowCount() - others > 1;
}

// The result points into the model's own list, so it must not be kept across a wait in which that
// list could be replaced. Null means either no list or no activity with this id.
const Activity* FindActivity(const GameRunningData& model, std::uint32_t id) {
    if (!model.mActivities_) return nullptr;
    for (const Activity& a : *model.mActivities_)
        if (a.activityid() == id) return &a;
    return nullptr;
}

// The window's own interface, or null (logged) when its screen is not built yet and the window opened alone.
template <class Link>
Link* WindowLink(engine::GameObject* window, const char* call) {
    // The game:: qualifier reaches the shared three-argument template; the unqualified name would
    // find this two-argument wrapper first.
    return game::WindowLink<Link>(window, WindowNames::kUI_MainMenu, call);
}

}  // namespace

UI_MainMenu::ModuleRow UI_MainMenu::ModuleTable(UnlockMenuModule module) {
    // Works on a copy, so kModules keeps its figures; for the modules in the switch, the stage
    // written there is overwritten. at() throws for a value outside the table, such as
    // EModuleCount itself.
    ModuleRow row = kModules.at(static_cast<std::size_t>(module));
    // Stages the controller keeps are read as they stand now.
    switch (module) {
        case UnlockMenuModule::ESkillEquip1:
            row.unlockStage = GameRunState::UL_EquipSkill1;
            break;
        case UnlockMenuModule::ESkillEquip2:
            row.unlockStage = GameRunState::UL_EquipSkill2;
            break;
        case UnlockMenuModule::EEndless:
            row.unlockStage = GameRunState::UL_Endless;
            break;
        case UnlockMenuModule::ERecast:
            row.unlockStage = GameRunState::UL_EquipRecast;
            break;
        case UnlockMenuModule::EEvolution:
            row.unlockStage = GameRunState::UL_Evolution;
            break;
        case UnlockMenuModule::EStageHard:
            row.unlockStage = GameRunState::UL_StageHard;
            break;
        default:
            break;
    }
    return row;
}

// Returns null both when there is no UI manager and when the window did not open; either case is
// logged, so callers only need to test the pointer.
engine::GameObject* UI_MainMenu::OpenPopUp(const std::string& name) {
    UI_Manager* ui = UI_Manager::GetInstance();
    engine::GameObject* window = ui ? ui->CreateAndAddWindowByName<engine::GameObject>(
                                          name, WidgetSupport::kPopUp, UI_Manager::UIAddType::eSuperposition)
                                    : nullptr;
    engine::Log::Info(window ? "Screen: " + name : "UI_MainMenu: window \"" + name + "\" did not open");
    return window;
}

void UI_MainMenu::SkipToPage(int page) {
    // The page number travels as text through a refresh event, so the menu does not move the pager
    // here and learns nothing about whether the page changed.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent(std::to_string(page), RefreshGroups::kTopbar_SkipToPage);
}

// The page is asked for after 0.2 s and the ranking opens 0.3 s later. For index 5 the world boss
// window opens first and the ranking follows 0.1 s after it. The request is cleared at the very
// end, so an early exit leaves it standing.
engine::Routine UI_MainMenu::ShowActivityPageAndPopupLeaderBoard() {
    co_await engine::WaitForSeconds(0.2);
    SkipToPage(4);
    co_await engine::WaitForSeconds(0.3);
    GameManager* gm = GameManager::GetInstance();
    if (!gm) co_return;
    const int index = gm->mWillShowLeaderBoardIndex_;
    if (index == 5) {
        // The world boss's own window and its activity belong to the mode screens.
        GameRunningData* model = gm->GetRunningData();
        if (model && model->mActivities_) {
            UI_Manager::ResetWindowsSortingOder(0);
            engine::GameObject* window = OpenPopUp(WindowNames::kUI_WorldBoss);
            // If the list has no activity 5, the window stays open without OnInit being called.
            if (const Activity* boss = FindActivity(*model, 5))
                if (auto* hub = WindowLink<IUI_WorldBoss>(window, "UI_WorldBoss.OnInit")) hub->OnInit(*boss);
        }
        co_await engine::WaitForSeconds(0.1);
        // The controller is fetched again after the wait, because the pointer taken before it may
        // no longer be valid by now.
        if (!(gm = GameManager::GetInstance())) co_return;
    }
    if (auto* ranking = WindowLink<IUI_Ranking>(OpenPopUp(WindowNames::kUI_Ranking), "UI_Ranking.InitRankIndex"))
        ranking->InitRankIndex(index);
    gm->mWillShowLeaderBoardIndex_ = -1;
}

engine::Routine UI_MainMenu::ShowActivityPage() {
    co_await engine::WaitForSeconds(0.2);
    SkipToPage(4);
}

// The parameters are taken by value because the coroutine goes on after its caller has returned; a
// reference to a temporary name or lambda would dangle after the first wait. `done` must not be
// empty. It runs even if the window failed to open, so a failed window does not leave its request
// set.
engine::Routine UI_MainMenu::ShowPageThenWindow(int page, std::string window, std::function<void(GameManager&)> done) {
    co_await engine::WaitForSeconds(0.2);
    SkipToPage(page);
    co_await engine::WaitForSeconds(0.3);
    OpenPopUp(window);
    if (GameManager* gm = GameManager::GetInstance()) done(*gm);
}

engine::Routine UI_MainMenu::ShowEndlessPage() {
    return ShowPageThenWindow(kPlayPage, WindowNames::kUI_Endless_Main,
                              [](GameManager& gm) { gm.IsNeedShowMainEndlessUI = false; });
}

engine::Routine UI_MainMenu::ShowHonorRoadPage() {
    return ShowPageThenWindow(kPlayPage, WindowNames::kUI_ProvingGround_Main,
                              [](GameManager& gm) { gm.IsNeedShowMainHonorRoadUI = false; });
}

engine::Routine UI_MainMenu::ShowUpgradePage(int op) {
    using Op = GameManager::BackMainMenuUpgradeOp;
    co_await engine::WaitForSeconds(0.2);
    const Op upgrade = static_cast<Op>(op);
    // Equipment and plane upgrades share page 1, talents go to page 3, and any other value falls
    // through to the shop on page 0.
    SkipToPage(upgrade == Op::eUpgradeEquip || upgrade == Op::eUpgradePlane ? 1
               : upgrade == Op::eUpgradeTanlent                             ? 3
                                                                            : 0);
    // Only the plane upgrade also opens a window, 0.4 s after the page request and so 0.6 s after
    // the start.
    if (upgrade != Op::eUpgradePlane) co_return;
    co_await engine::WaitForSeconds(0.4);
    // The equipment page's showroom shows the holder again once plane selection is gone.
    if (OpenPopUp(WindowNames::kUI_SelectPlane))
        if (GameManager* gm = GameManager::GetInstance())
            if (engine::GameObject* plane = gm->GetRegisterGameObject("PlaneObj_equip")) plane->SetActive(false);
}

// Unlike ShowPageThenWindow, this opens the window in the same step as the page request, with no
// second wait. Without a model it ends early and has no flag to clear.
engine::Routine UI_MainMenu::ShowExpeditionPage() {
    co_await engine::WaitForSeconds(0.2);
    SkipToPage(4);
    GameManager* gm = GameManager::GetInstance();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) co_return;
    // Without the server configuration's activity list the hub stays shut; the flag is cleared either way.
    if (model->mActivities_) {
        auto* hub = WindowLink<IUI_Expedition_Main>(OpenPopUp(WindowNames::kUI_Expedition_Main),
                                                    "UI_Expedition_Main.SetActivityEndTime");
        const Activity* expedition = FindActivity(*model, 8);
        // The end time needs both the window's interface and activity 8; with either one missing
        // the window stays open without it.
        if (hub && expedition) hub->SetActivityEndTime(expedition->endtime(), false);
    }
    model->IsShowExpeditionMainUI = false;
}

engine::Routine UI_MainMenu::ShowChatChannelPage() {
    // Shares its request field with ShowPvpActivityPage; both set it back to -1, and they differ
    // in the page and the window they open.
    return ShowPageThenWindow(kPlayPage, WindowNames::kUI_Chat_Channel,
                              [](GameManager& gm) { gm.mShowChatPvpMainUIByTag_ = -1; });
}

engine::Routine UI_MainMenu::ShowPvpActivityPage() {
    return ShowPageThenWindow(4, WindowNames::kUI_PvpMenu, [](GameManager& gm) { gm.mShowChatPvpMainUIByTag_ = -1; });
}

// Polls mLastMenuIndex once per frame, so it depends on the page-change code keeping that field
// current, and it goes on waiting for as long as the page is not reached. The delay is real time,
// so a scaled clock that stands still does not hold it up. The page is not tested again after the
// delay, so the action runs even if the player has moved on.
engine::Routine UI_MainMenu::WaitHvPageAction(int index, std::function<void()> action, float delay) {
    bool seen = false;
    while (!seen) {
        seen = mLastMenuIndex == index;
        // This wait also runs on the pass that found the page, so the action never runs in the
        // frame of the match: a page seen in frame 10 with no delay acts in frame 11.
        co_await engine::NextFrame();
    }
    if (delay > 0) co_await engine::WaitForSecondsRealtime(delay);
    if (action) action();
}

engine::Vector3 UI_MainMenu::ModuleFlyPos(int module) const {
    // Where each module's icon flies: a tab, the play page's endless button, the equipment page's forge button
    // or the menu's start position.
    constexpr std::array<const char*, static_cast<std::size_t>(UnlockMenuModule::EModuleCount)> kTargets{
        "FlyPos_Tab_Equip",    "FlyPos_Tab_Equip",    "Btn_StartEndless",    "FlyPos_Tab_Activity",
        "FlyPos_Tab_Activity", "FlyPos_Tab_Activity", "FlyPos_Tab_Activity", "FlyPos_Tab_Activity",
        "FlyPos_Tab_Activity", "FlyPos_Equip_Merge",  "FlyPos_Equip_Merge",  "StartPos"};
    // The target list follows the order of UnlockMenuModule: module 9, ERecast, flies to
    // "FlyPos_Equip_Merge". A number outside 0 to 11 gets the menu's own position instead of
    // reading past the array.
    if (module < 0 || module >= static_cast<int>(kTargets.size())) return transform()->position();
    engine::Transform* target =
        TransformExtension::GetChildByName(transform(), kTargets[static_cast<std::size_t>(module)], true);
    return target ? target->position() : transform()->position();
}

// Only queues a producer; the window is made when the UI manager calls it. The menu may be gone by
// then, so the producer holds a reference it tests and its own copies of the module and callback,
// and it looks up the flying position only at that moment.
void UI_MainMenu::QueueModuleAnnouncement(int module, std::function<void()> callback) {
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return;
    engine::Ref<UI_MainMenu> self(this);
    ui->AddPopUiAction(
        kAnnouncementPriority,
        [module, callback, self]() -> UI_WindowBase* {
            engine::GameObject* window = OpenPopUp(WindowNames::kUI_Main_SkillEquip_Unlock);
            UI_WindowBase* base = window ? window->GetComponent<UI_WindowBase>() : nullptr;
            if (!base) return nullptr;
            if (auto* unlock = WindowLink<IUI_Main_SkillEquip_Unlock>(window, "setUnlockModule")) {
                unlock->setUnlockModule(module);
                if (self) unlock->SetFlyPos(self->ModuleFlyPos(module));
            }
            engine::Log::Info("UI_MainMenu: module " + std::to_string(module) + " unlocked");
            // An empty callback is not assigned, so whatever the window already has there stays in
            // place.
            if (callback) base->OnDestroyCallBack = callback;
            return base;
        },
        kAnnouncementGap);
}

// Splits the modules by where they are announced: mModuleUnlockDict is queued at once,
// mModuleUnlockDic2 waits for the equipment page. Nothing here remembers what was announced, so a
// second call at the same stage queues it again; the caller's one-time flag prevents that.
bool UI_MainMenu::CheckUnlockAndShowFlyEffect(std::function<void()> callback) {
    // The maps are built on the first call and kept, so a controller stage that changes afterwards
    // does not regroup the modules.
    if (!mModuleUnlockBuilt_) {
        mModuleUnlockBuilt_ = true;
        for (int m = 0; m < static_cast<int>(kModules.size()); ++m) {
            const ModuleRow row = ModuleTable(static_cast<UnlockMenuModule>(m));
            (row.equipmentPage ? mModuleUnlockDic2 : mModuleUnlockDict)[row.unlockStage].push_back(m);
        }
    }
    GameManager* gm = GameManager::GetInstance();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return false;
    const int stage = model->mAchieveStage_;
    bool any = false;
    // The lookup is by exact stage: achieved stage 6 finds EChase, whose row says 6, while at
    // stage 7 it is no longer found.
    if (auto it = mModuleUnlockDict.find(stage); it != mModuleUnlockDict.end()) {
        // Only the last of the modules queued here carries the callback, so that it runs once per
        // stage and not once per window.
        for (std::size_t i = 0; i < it->second.size(); ++i)
            QueueModuleAnnouncement(it->second[i], i + 1 == it->second.size() ? callback : nullptr);
        any = any || !it->second.empty();
    }
    if (auto it = mModuleUnlockDic2.find(stage); it != mModuleUnlockDic2.end()) {
        for (int module : it->second)
            StartCoroutine(WaitHvPageAction(
                1, [this, module] { QueueModuleAnnouncement(module, nullptr); }, kAnnouncementGap));
        any = any || !it->second.empty();
    }
    return any;
}

// Takes one of two routes. With a new chapter due, the chapter window opens first and its closing
// leads on to the announcements, the tutorials and then the pop-up check. Otherwise the sign-in
// pop-up is tried, and if it does not open, the pop-up check follows after one second.
void UI_MainMenu::RunStartUpChain() {
    GameManager* gm = GameManager::GetInstance();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    engine::Ref<UI_MainMenu> self(this);
    // The first entry after every stage was cleared catches up with stages added since.
    bool chapterDue = false;
    // With 20 stages in the game and 19 achieved, 20 - 1 >= 19 holds and the new chapter is due;
    // with 20 achieved it fails, as nothing has been added.
    if (gm->mFirstGoToMainMenuTag && gm->IsCompletedAllStage &&
        model->GetAllStagesCount() - 1 >= model->mAchieveStage_) {
        // Cleared before the save, so the stored state no longer says that every stage is complete
        // and the catch-up is not repeated.
        gm->IsCompletedAllStage = false;
        gm->mCurrentStageIndex_ = model->mAchieveStage_;
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
        chapterDue = true;
    }
    if (gm->IsUnluckStage || chapterDue) {
        // Lowered before the timed work starts, so entering the menu again does not announce the
        // same chapter twice.
        gm->IsUnluckStage = false;
        // The menu is passed as a parameter instead of being captured: a parameter is copied into
        // the coroutine's frame, while captures would die with this temporary lambda at the first
        // wait.
        StartCoroutine([](engine::Ref<UI_MainMenu> menu) -> engine::Routine {
            co_await engine::WaitForSecondsRealtime(0.2);
            UI_Manager* ui = UI_Manager::GetInstance();
            if (!ui || !menu) co_return;
            ui->AddPopUiAction(
                kAnnouncementPriority,
                [menu]() -> UI_WindowBase* {
                    engine::GameObject* window = OpenPopUp(WindowNames::kUI_StageUnlocked);
                    UI_WindowBase* base = window ? window->GetComponent<UI_WindowBase>() : nullptr;
                    if (!base) return nullptr;
                    // Runs when the player closes the chapter window, so the later steps never
                    // compete with it for the screen.
                    base->OnDestroyCallBack = [menu] {
                        if (!menu) return;
                        // The rest of the chain, used in two ways: as the callback of the last
                        // announcement window, or called directly when there are neither
                        // announcements nor a sign-in pop-up.
                        auto step3 = [menu] {
                            if (!menu) return;
                            menu->RunForcedTutorials(false);
                            if (GameManager* g = GameManager::GetInstance())
                                g->PushActionDelayFrame(
                                    [menu] {
                                        if (menu) menu->CheckUIPopLogic();
                                    },
                                    3);
                        };
                        // The play page's sign-in pop-up, when it opens, runs the tutorial check itself.
                        if (!menu->CheckUnlockAndShowFlyEffect(step3) && !menu->Services().AutoPopNewComerSign())
                            step3();
                    };
                    return base;
                },
                0);
        }(self));
        // The chapter window's callback carries the chain from here; going on would start the
        // sign-in and the pop-up check a second time.
        return;
    }
    if (services_->AutoPopNewComerSign()) return;
    // The delayed check runs on the controller; a menu left within the second is not touched.
    gm->PushActionDelaySeconds(
        [self] {
            if (self) self->CheckUIPopLogic();
        },
        1);
}

// Tries the tutorials in a fixed order: idle reward, treasure box, talent, fuse. The box and
// talent branches set `tried`, which keeps the later ones from starting in the same call; the idle
// reward does not set it.
void UI_MainMenu::RunForcedTutorials(bool popCheck) {
    GameManager* gm = GameManager::GetInstance();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model || gm->mNotCallForceTudor_) return;
    // Read once for the whole call, so a window opened by one of the tutorials below does not
    // change it.
    const bool busy = Busy(!popCheck);
    const TalentUpgradeData& talent = model->GetTalentUpgradeData();
    const bool goldForTalent = model->GoldCount() >= talent.mCostGold_;
    // The pop-up check holds the idle-reward and talent tutorials back while one runs, as it found it at the start.
    const bool tutorAtStart = popCheck && TutorRunning();
    bool tried = false;
    // The next talent level tells the two gold-dependent tutorials apart: with 500 gold and a cost
    // of 300, level 1 leads to the idle reward and level 2 to the talent tutorial.
    if (goldForTalent && !gm->mTalentTimeCollectTeachTag_ && !busy && !tutorAtStart && talent.mNextLv_ == 1)
        services_->RunTutorAFK();
    // Asks TutorRunning() afresh instead of using tutorAtStart, so an idle-reward tutorial started
    // just above holds the box back.
    if (!gm->mOpenTreasureBoxTag_ && gm->mEquipMenuOpenTag_ && !busy && !TutorRunning()) {
        services_->CheckAndPopOpenBoxTutor();
        tried = true;
    }
    if (!tried && goldForTalent && model->mAchieveStage_ < 1 && !gm->mOpenTreasureBoxTag_ && !gm->mTalentMenuTipsTag_ &&
        !busy && !tutorAtStart && talent.mNextLv_ == 2 && (!popCheck || gm->mPlaySecondTimesGame_)) {
        services_->RunTutorTalent();
        tried = true;
    }
    if (!tried) TryFuseTutorial(false, busy);
}

engine::Routine UI_MainMenu::EarlyFuseTutorial() {
    co_await engine::WaitForSeconds(1.2);
    // Busy() is asked after the wait, so windows opened during the 1.2 s count, and here the
    // curtain counts as well.
    TryFuseTutorial(true, Busy());
}

bool UI_MainMenu::TryFuseTutorial(bool early, bool busy) {
    GameManager* gm = GameManager::GetInstance();
    UI_TutorManager* tutor = UI_TutorManager::GetInstance();
    if (!gm || !tutor) return false;
    if (gm->mEquipComposeTeachTag_ || !gm->mOpenTreasureBoxTag_ || !gm->mIsCanOpenIllegalWarZoneTag_ ||
        (early && isHavePopUI) || gm->mNotCallForceTudor_ || busy || TutorRunning())
        return false;
    // The flag is set and saved before the tutorial starts, so it is offered once even if the game
    // is closed halfway through. A refusal above leaves the flag unset, so a later call can try
    // again.
    gm->mEquipComposeTeachTag_ = true;
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    gm->Sync();
    tutor->RunTutorWithName("Fuse");
    return true;
}

// Settles which purchase offer is due, tries the forced tutorials and then arranges the special
// offer behind them. The remote value picks the rule: 0 follows the saved special-offer flags, 1
// asks for the offer regardless of them, and any other value arranges none.
void UI_MainMenu::CheckUIPopLogic() {
    GameManager* gm = GameManager::GetInstance();
    if (!gm) return;
    const int firstPack = NimboSdk::Instance().GetRemoteConfigInt("show_first_pack");
    // Keeps the plane offer and the special offer from both appearing: a paying player keeps the
    // plane offer, anyone else keeps the special one.
    if (firstPack == 0 && gm->IsWillShowBuyPlane && gm->IsShowSpecialKAC2 && !gm->mIsHaveShowSpecial) {
        if (gm->mIsPayPlayer_)
            gm->IsShowSpecialKAC2 = false;
        else
            gm->IsWillShowBuyPlane = false;
    }
    if (gm->IsWillShowBuyPlane) {
        // Cleared before the call, so the plane offer is not made again by the next check.
        gm->IsWillShowBuyPlane = false;
        services_->CheckPopBuyTutorialPlane();
    }
    RunForcedTutorials(true);
    // Each offer waits for the tutorial's end and then for the play page. The first-pack offer's own conditions
    // (a first failure this run, nothing bought) are the special offer's to check.
    engine::Ref<UI_MainMenu> self(this);
    // Runs at the tutorial's end, perhaps much later, so the menu is tested here and again when
    // the play page is reached. The zero delay still leaves one frame between seeing the page and
    // the offer.
    const auto onPlayPage = [self] {
        if (!self) return;
        self->StartCoroutine(self->WaitHvPageAction(
            kPlayPage,
            [self] {
                if (self) self->Services().PopSpecialGift(*self);
            },
            0));
    };
    // Reads IsShowSpecialKAC2 again, as the choice above may have cleared it. firstPack cannot be
    // both 0 and 1, so at most one of these two lines arranges the offer.
    if (gm->IsShowSpecialKAC2 && !gm->mIsHaveShowSpecial && firstPack == 0) services_->DoActionWhenTutorEnd(onPlayPage);
    if (firstPack == 1) services_->DoActionWhenTutorEnd(onPlayPage);
}

void UI_MainMenu::StartTimingFreeBox() {
    services_->StartTimingFreeBox(*this);
    mStartTimingFreeBox = true;
}

void UI_MainMenu::CheckActivityMenuOpen() {
    GameManager* gm = GameManager::GetInstance();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    HVPageView* pager = PageView();
    if (!model || !pager) return;
    constexpr std::size_t kActivityTab = 4;
    const bool locked = kActivityTab < pager->LockFlags.size() && pager->LockFlags[kActivityTab];
    if (locked && model->mAchieveStage_ > 2) {
        pager->OpenMenu(static_cast<int>(kActivityTab));
        if (!gm->mActivityMenuOpenTag_ && gm->ArchiveIsLoad()) {
            gm->mActivityMenuOpenTag_ = true;
            gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
            gm->Sync();
            ActivityMarks::CheckActivityOpen();
        }
    }
    if (gm->mActivityMenuOpenTag_ || mPlayMenuClickTip || mIconObjList.size() <= 2 || !mIconObjList[2]) return;
    engine::GameObject* pointer = WidgetSupport::TakeFromPool("Item_Tutorial");
    if (!pointer) return;
    pointer->transform()->SetParent(mIconObjList[2]->transform(), false);
    pointer->transform()->SetLocalPosition({0, 0, 0});
    pointer->transform()->SetLocalScale({1, 1, 1});
    pointer->SetActive(false);
    mPlayMenuClickTip = pointer;
}

void UI_MainMenu::OnEnterPagePlay() {
    services_->CheckPlayPageSpecialOffer(*this);
}

// Moves one existing pointer instead of making new ones: it sits on the play tab while another
// page is open and on the start button while the play page is. If no anchor is found, it stays
// where it was.
void UI_MainMenu::PlaceEnterLevelHint() {
    if (!mPlayMenuClickTip) return;
    HVPageView* pager = PageView();
    const bool tutoring = TutorRunning();
    if (pager && !tutoring) {
        engine::GameObject* anchor = nullptr;
        if (pager->CurrentPage() != kPlayPage) {
            if (mIconObjList.size() > 2) anchor = mIconObjList[2].get();
        } else if (Page_Play) {
            if (engine::Transform* start = Page_Play->transform()->Find("Page_Play/Btn_StartGame"))
                anchor = start->gameObject();
        }
        if (anchor) {
            // The pointer keeps its old local values when it changes parent, so position and scale
            // are set again to put it exactly on the new anchor.
            mPlayMenuClickTip->transform()->SetParent(anchor->transform(), false);
            mPlayMenuClickTip->transform()->SetLocalPosition({0, 0, 0});
            mPlayMenuClickTip->transform()->SetLocalScale({1, 1, 1});
            mPlayMenuClickTip->SetActive(true);
        }
    }
    // A running tutorial hides the pointer; the next call without one shows it again through the
    // branch above.
    if (tutoring) mPlayMenuClickTip->SetActive(false);
}

}  // namespace game
