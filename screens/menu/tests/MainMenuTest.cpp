/*
 * Boots the packaged game to its main menu and checks what an entry into the menu does: the page
 * it lands on, the windows it opens, the input shield and the calls it makes to its services. Most
 * tests set flags on the game manager, load the menu scene again through ReenterMenu and watch
 * which windows appear and which flags are used up. The second fixture swaps in services that
 * write down their calls, so that the order of an entry can be compared with an exact list. The
 * swap has to happen before the boot, because the first menu already uses them.
 */
#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/GraphicRaycaster.h"
#include "screens/menu/IMainMenuServices.h"
#include "screens/menu/Page_PlaySAComponent.h"
#include "screens/menu/UI_MainMenu.h"
#include "screens/startup/UI_Splash.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MenuBoot.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/HVPageView.h"
#include "ui/widgets/UI_Tips_Common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

using testsupport::ActiveSceneName;

// The packaged game booted from its first scene to the main menu, once per test.
class MainMenuTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The scene name and the log go into the failure message, since they tell how far the boot
        // came.
        ASSERT_TRUE(testsupport::BootToMainMenu()) << ActiveSceneName() << "\n" << log.Text();
        gm = GameManager::GetInstance();
        menu = Menu();
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override {
        // The base fixture shuts the game down first, and the playing flag is cleared after that.
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }
    // Looks the window up afresh, and gives null while no menu is open.
    static UI_MainMenu* Menu() { return UI_Manager::GetInstance()->GetWindow<UI_MainMenu>("UI_MainMenu"); }
    // A new entry into the menu, as a return from a battle makes it.
    bool ReenterMenu() {
        engine::SceneManager::LoadScene("Scene_MainMenu");
        RunFrames(2);
        // Loading the scene destroys the old menu, so the stored pointer has to be replaced before
        // a test uses it again.
        menu = Menu();
        return menu != nullptr;
    }
    bool Open(const std::string& window) const { return UI_Manager::GetInstance()->IsWindowExist(window); }

    // Constructed before SetUp, so the boot already reads and writes in the private directory.
    testsupport::TempPersistentRoot data;
    GameManager* gm = nullptr;
    UI_MainMenu* menu = nullptr;
};

// The flags below are what the way through the splash leaves behind. The empty error and warning
// counts make a new complaint during the boot fail this test.
TEST_F(MainMenuTest, TheFirstSceneLeadsThroughTheSplashToTheMenuOnItsPlayPage) {
    EXPECT_FALSE(UI_Splash::IsExist);
    EXPECT_TRUE(UI_MainMenu::IsExist);
    EXPECT_TRUE(gm->mBattleTutorialMoveTag_);
    EXPECT_FALSE(gm->mFirstPlayTag_);
    EXPECT_TRUE(gm->GetKeshEditorData() && gm->GetVornEditorData());
    ASSERT_NE(menu->PageView(), nullptr);
    EXPECT_EQ(menu->PageView()->CurrentPage(), UI_MainMenu::kPlayPage);
    EXPECT_TRUE(log.Contains("Screen: main menu"));
    ASSERT_TRUE(menu->Page_Play);
    EXPECT_NE(menu->Page_Play->GetComponentInChildren<Page_PlaySAComponent>(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Text();
    // Read before the next scene is loaded, so the counts cover the boot alone.
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();
    // Leaving the menu clears what only a live menu may say.
    engine::SceneManager::LoadScene("Scene_Splash");
    RunFrames(2);
    EXPECT_FALSE(UI_MainMenu::IsExist);
    EXPECT_FALSE(gm->IsCanCheckEmail);
}

// The shield is a counter, and the menu's raycaster is enabled only while it is zero. The test
// first lets the sign-in window take its shield away, so that the steps start from zero.
TEST_F(MainMenuTest, InputIsTakenOnlyWhileNoShieldIsUp) {
    auto* caster = menu->gameObject()->GetComponent<engine::GraphicRaycaster>();
    ASSERT_NE(caster, nullptr);
    UI_Manager* ui = UI_Manager::GetInstance();
    // The day's sign-in the first visit brought up holds its shield until it goes.
    ASSERT_TRUE(RunUntil([&] { return Open("UI_DailyReward"); }, 60));
    RunFrames(2);
    EXPECT_FALSE(caster->enabled());
    ui->RemoveWindowByName("PopUp", "UI_DailyReward", true);
    RunFrames(2);
    ASSERT_EQ(menu->mSheildCount, 0);
    // Traced through: four "Close" give 4, three "Open" leave 1 and one more gives 0. Two further
    // "Open" stay at 0, so the count does not go negative. An unknown argument raises it like
    // "Close", and a last "Open" brings it back to 0.
    struct Step {
        const char* argument;
        int times;
        int count;
    } steps[] = {{"Close", 4, 4}, {"Open", 3, 1}, {"Open", 1, 0}, {"Open", 2, 0}, {"anything", 1, 1}, {"Open", 1, 0}};
    for (const Step& s : steps) {
        for (int i = 0; i < s.times; ++i) ui->InvokeRefreshEvent(s.argument, RefreshGroups::kShieldAllInput);
        EXPECT_EQ(menu->mSheildCount, s.count) << s.argument;
        // Checked after each row, so the caster has to follow the count both ways, and at 1 it is
        // still off.
        EXPECT_EQ(caster->enabled(), s.count == 0) << s.argument;
    }
    // A pop-up raises a shield for its life.
    UI_Manager::GetInstance()->CreateAndAddWindowByName<engine::GameObject>("UI_Tips_ExitGame", "PopUp",
                                                                            UI_Manager::UIAddType::eSuperposition);
    RunFrames(2);
    EXPECT_FALSE(caster->enabled());
    ui->RemoveWindowByName("PopUp", "UI_Tips_ExitGame", true);
    RunFrames(2);
    EXPECT_TRUE(caster->enabled());
    EXPECT_EQ(menu->mSheildCount, 0);
}

TEST_F(MainMenuTest, TheLockedActivityTabShowsComingSoonAndLeavesThePageAsItIs) {
    HVPageView* pager = menu->PageView();
    // Raises the pager's lock event by hand for page 4, in place of a tap on the locked tab.
    pager->OnPageLockEvent.Invoke(4, nullptr);
    RunFrames(1);
    auto* toast = UI_Manager::GetInstance()->GetWindow<UI_Tips_Common>("UI_Tips_Common");
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->Text_TMP_Tips);
    EXPECT_EQ(toast->Text_TMP_Tips->text(), Localizer::Get("Text_ComingSoon"));
    // The literal text shows that the key resolved to a real English entry, which the comparison
    // with the localizer alone would not.
    EXPECT_EQ(toast->Text_TMP_Tips->text(), "Coming soon");
    EXPECT_EQ(pager->CurrentPage(), UI_MainMenu::kPlayPage);
    // The menu keeps its own index beside the pager's, and neither may move.
    EXPECT_EQ(menu->mLastMenuIndex, UI_MainMenu::kPlayPage);
}

// Each row sets one request on the manager, as code outside the menu would before returning to it,
// and the next entry has to turn to the page and open the window, if there is one.
TEST_F(MainMenuTest, ReturnRequestsTurnThePagerAndOpenTheirWindows) {
    using Op = GameManager::BackMainMenuUpgradeOp;
    struct Case {
        const char* name;
        std::function<void(GameManager&)> request;
        int page;
        const char* window;  // opened after the page switch, or null
        double windowAfter;  // seconds from the entry
    } cases[] = {
        {"talent upgrade", [](GameManager& g) { g.BackMainMenuIndex = Op::eUpgradeTanlent; }, 3, nullptr, 0},
        {"plane upgrade", [](GameManager& g) { g.BackMainMenuIndex = Op::eUpgradePlane; }, 1, "UI_SelectPlane", 0.6},
        {"leaderboard", [](GameManager& g) { g.mWillShowLeaderBoardIndex_ = 2; }, 4, "UI_Ranking", 0.5},
        {"activity page", [](GameManager& g) { g.IsNeedShowActvityPage = true; }, 4, nullptr, 0},
        {"endless hub", [](GameManager& g) { g.IsNeedShowMainEndlessUI = true; }, 2, "UI_Endless_Main", 0.5},
        {"PvP menu", [](GameManager& g) { g.mShowChatPvpMainUIByTag_ = 1; }, 4, "UI_PvpMenu", 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The request is made before the scene is loaded, because the new menu reads it on entry.
        c.request(*gm);
        ASSERT_TRUE(ReenterMenu());
        ASSERT_TRUE(RunUntil([&] { return menu->PageView()->CurrentPage() == c.page; }, 30));
        if (c.window) {
            // The window must not be there yet when the page turns, which shows that it waits for
            // its delay.
            EXPECT_FALSE(Open(c.window));
            // The extra 0.1 seconds is a margin: the plane window, due after 0.6, is looked for
            // after 0.7.
            RunSeconds(c.windowAfter + 0.1);
            EXPECT_TRUE(Open(c.window));
        }
        RunSeconds(1);
        // The menu's own index is compared only after a further second, when the page turn has
        // settled.
        EXPECT_EQ(menu->mLastMenuIndex, c.page);
    }
    // The requests are back at their idle values: none, -1 or false. One left over would act again
    // on a later entry.
    EXPECT_EQ(gm->BackMainMenuIndex, Op::eNone);
    EXPECT_EQ(gm->mWillShowLeaderBoardIndex_, -1);
    EXPECT_FALSE(gm->IsNeedShowActvityPage);
    EXPECT_FALSE(gm->IsNeedShowMainEndlessUI);
    EXPECT_EQ(gm->mShowChatPvpMainUIByTag_, -1);
}

// The windows come one after another, so the test has to close each before the next can appear.
TEST_F(MainMenuTest, AStageUnlockAnnouncesTheChapterThenEachModuleOfTheStageInTurn) {
    gm->IsUnluckStage = true;
    gm->GetRunningData()->mAchieveStage_ = 4;
    ASSERT_TRUE(ReenterMenu());
    // The entry has used the flag up, so another entry would not announce the same stage again.
    EXPECT_FALSE(gm->IsUnluckStage);
    ASSERT_TRUE(RunUntil([&] { return Open("UI_StageUnlocked"); }, 60));
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_StageUnlocked", true);
    // Stage 4 brings the first skill slot and endless: one announcement at a time, 1.2 s after the last closed.
    std::vector<std::string> seen;
    // Both modules use the same window name. Closing it and running one frame makes sure the
    // second round waits for a new window and does not find the old one.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(RunUntil([&] { return Open("UI_Main_SkillEquip_Unlock"); }, 120)) << i;
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_Main_SkillEquip_Unlock", true);
        RunFrames(1);
    }
    // Three seconds is well over the 1.2 between announcements, so a third one would have shown by
    // now.
    RunSeconds(3);
    EXPECT_FALSE(Open("UI_Main_SkillEquip_Unlock"));
    EXPECT_TRUE(log.Contains("module 0 unlocked"));
    EXPECT_TRUE(log.Contains("module 2 unlocked"));
}

TEST_F(MainMenuTest, TheLoadingSceneReachedInAPlayingStateGoesBackToTheMenu) {
    // The state is set before the loading scene opens, since that is the condition under test.
    gm->SetmGameState_(GameManager::GameState::ePlaying);
    engine::SceneManager::LoadScene("Scene_Loading");
    RunFrames(2);
    ASSERT_EQ(ActiveSceneName(), "Scene_Loading");
    // Both halves are needed: the scene has to be active and its menu window has to exist. The
    // wait ends after 600 frames at the latest.
    ASSERT_TRUE(RunUntil([&] { return ActiveSceneName() == "Scene_MainMenu" && Menu(); }, 60 * 10));
    EXPECT_TRUE(log.Contains("reached in a playing state"));
}

// Records the menu's calls into the services of later parts, by name.
class RecordingMenuServices final : public IMainMenuServices {
public:
    // The list belongs to the caller and has to outlive this object. It stays outside so that it
    // survives the change from one menu to the next.
    explicit RecordingMenuServices(std::vector<std::string>* calls) : calls_(calls) {}

    // Static, so a test can set the answers without a pointer to the instance that the factory
    // makes.
    static inline std::string country;
    static inline std::set<int> bought;
    static inline bool newcomerSignIn = false;  // the play page queues its sign-in pop-up

    void TimedRefreshStartOrResume() override { Add("TimedRefreshStartOrResume"); }
    void TimedRefreshPause() override { Add("TimedRefreshPause"); }
    std::string Country() override { return country; }
    bool IsPayedByChargeType(int type) override {
        // The type asked about becomes part of the entry, so a test can tell which offer was
        // looked up.
        Add("IsPayedByChargeType(" + std::to_string(type) + ")");
        return bought.count(type) > 0;
    }
    void DoAutoRefreshBountyMission() override { Add("DoAutoRefreshBountyMission"); }
    void ParsePaymentData(bool) override { Add("ParsePaymentData"); }
    void RefreshNotice() override { Add("RefreshNotice"); }
    void DoAFDotPointLogic() override { Add("DoAFDotPointLogic"); }
    void RefreshBlackTip() override { Add("RefreshBlackTip"); }
    void RefreshCurrentLimited() override { Add("RefreshCurrentLimited"); }
    void CheckPopBuyTutorialPlane() override { Add("CheckPopBuyTutorialPlane"); }
    void RunTutorAFK() override { Add("RunTutorAFK"); }
    void CheckAndPopOpenBoxTutor() override { Add("CheckAndPopOpenBoxTutor"); }
    void RunTutorTalent() override { Add("RunTutorTalent"); }
    void DoActionWhenTutorEnd(std::function<void()> action) override {
        Add("DoActionWhenTutorEnd");
        // Runs the action at once, as if no tutorial were in progress, so whatever the menu puts
        // off until then still happens in the test.
        action();
    }
    bool AutoPopNewComerSign() override {
        Add("AutoPopNewComerSign");
        return newcomerSignIn;
    }
    void ScrollStageGiftRect() override { Add("ScrollStageGiftRect"); }
    void HideActivityNewUnlockMark() override { Add("HideActivityNewUnlockMark"); }
    void RefreshTalentUpgradeTip(UI_MainMenu&) override { Add("RefreshTalentUpgradeTip"); }
    void RefreshAssemblyNewTip(UI_MainMenu&) override { Add("RefreshAssemblyNewTip"); }
    void CheckLuckyEpicBox(UI_MainMenu&) override { Add("CheckLuckyEpicBox"); }
    void RefreshActivityUnlockMark(UI_MainMenu&) override { Add("RefreshActivityUnlockMark"); }
    void RefreshBgShow(UI_MainMenu&) override { Add("RefreshBgShow"); }
    void CheckEquipMenuOpen(UI_MainMenu&) override { Add("CheckEquipMenuOpen"); }
    void ShockMainMenu(UI_MainMenu&) override { Add("ShockMainMenu"); }
    void StartTimingFreeBox(UI_MainMenu&) override { Add("StartTimingFreeBox"); }
    void StartEnterLevelHintLoop(UI_MainMenu&) override { Add("StartEnterLevelHintLoop"); }
    // Left out of the record because the exact lists would otherwise depend on how many frames a
    // test runs.
    void PollDailyResetAndShopBadge(UI_MainMenu&) override {}  // every frame
    void DoPopGiftUIByLevelFail(UI_MainMenu&) override { Add("DoPopGiftUIByLevelFail"); }
    void PopSpecialGift(UI_MainMenu&) override { Add("PopSpecialGift"); }
    void CheckPlayPageSpecialOffer(UI_MainMenu&) override { Add("CheckPlayPageSpecialOffer"); }
    void OnPageEnterEvents(UI_MainMenu&, int page, int last) override {
        // Both pages are kept, so a move from page 2 to page 0 reads "OnPageEnterEvents(0,2)".
        Add("OnPageEnterEvents(" + std::to_string(page) + "," + std::to_string(last) + ")");
    }

private:
    void Add(std::string call) { calls_->push_back(std::move(call)); }
    std::vector<std::string>* calls_;
};

// The menu booted with the recording services in place of the neutral ones.
class MainMenuServicesTest : public MainMenuTest {
protected:
    using Calls = std::vector<std::string>;

    void SetUp() override {
        // The answers are static and would carry over from the test before, so they are reset
        // first.
        RecordingMenuServices::country.clear();
        RecordingMenuServices::bought.clear();
        RecordingMenuServices::newcomerSignIn = false;
        // The factory goes in before the base setup boots the menu, and the previous one is kept
        // for TearDown.
        previous_ = MainMenuServicesSlot::Exchange([this] { return std::make_unique<RecordingMenuServices>(&calls); });
        MainMenuTest::SetUp();
    }
    void TearDown() override {
        MainMenuTest::TearDown();
        // Put back only after the game is down, so the recording services stay in place for the
        // menu's whole life.
        MainMenuServicesSlot::Exchange(std::move(previous_));
    }
    // Hands over the calls made so far and leaves the list empty, so each comparison sees only
    // what came after the previous one.
    Calls Take() { return std::exchange(calls, {}); }

    Calls calls;

private:
    MainMenuServicesSlot::Factory previous_;
};

// Compares the complete list, so an extra, missing or swapped call fails. The second entry has to
// repeat the first one exactly, apart from the old menu's farewell.
TEST_F(MainMenuServicesTest, AnEntryCallsTheLaterServicesInItsOrder) {
    // The initialisation, the start, then the pop-up check a second later: a new player with the gold for a
    // talent is due the idle-reward tutorial. The stage carousel redraws once its models are in, and the menu
    // redraws its background with it.
    const Calls entry = {"RefreshBgShow",
                         "RefreshTalentUpgradeTip",
                         "CheckLuckyEpicBox",
                         "CheckEquipMenuOpen",
                         "DoAutoRefreshBountyMission",
                         "ParsePaymentData",
                         "RefreshNotice",
                         "AutoPopNewComerSign",
                         "DoAFDotPointLogic",
                         "RefreshBlackTip",
                         "RefreshCurrentLimited",
                         "RefreshActivityUnlockMark",
                         "StartEnterLevelHintLoop",
                         "DoPopGiftUIByLevelFail",
                         "TimedRefreshStartOrResume",
                         "RefreshBgShow",
                         "RunTutorAFK"};
    // Half a second more than the pop-up check needs, so its call is the last in the list.
    RunSeconds(1.5);
    EXPECT_EQ(Take(), entry);
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();

    ASSERT_TRUE(ReenterMenu());
    RunSeconds(1.5);
    Calls again = Take();
    // A fatal check, because front and erase need at least one element.
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front(), "TimedRefreshPause") << "the old menu's destruction";
    // Only the call of the old menu is dropped, and the rest has to match the first entry.
    again.erase(again.begin());
    EXPECT_EQ(again, entry);
}

// Sends one refresh group at a time and compares everything it sets off. The rows run in order on
// the same menu, so a row may depend on the ones before it.
TEST_F(MainMenuServicesTest, BusGroupsAndPageEntriesReachTheirServices) {
    UI_Manager* ui = UI_Manager::GetInstance();
    RunSeconds(1.5);
    // Throws away the calls of the entry itself, which the test before this one covers.
    Take();
    // With the gold marked as already seen, the default group has no change to react to.
    menu->mGoldNum = gm->GetRunningData()->GoldCount();
    const struct {
        const char* group;
        Calls calls;
    } cases[] = {
        {RefreshGroups::kDefault, {"RefreshTalentUpgradeTip"}},  // gold as last seen: no equipment badge refresh
        {RefreshGroups::kUpGradeTalent, {"RefreshTalentUpgradeTip"}},
        {RefreshGroups::kEquipmentDataChangeTip, {"RefreshAssemblyNewTip"}},
        {RefreshGroups::kPlaneUpgrade, {"RefreshAssemblyNewTip"}},
        {RefreshGroups::kCheckOpen,
         {"CheckEquipMenuOpen", "RefreshTalentUpgradeTip", "RefreshBgShow"}},  // and the carousel
        {RefreshGroups::kCheckLuckyEpicBoxData, {"CheckLuckyEpicBox"}},
        {RefreshGroups::kShockMainMenu, {"ShockMainMenu"}},
        {RefreshGroups::kRefreshStageBgShow, {"RefreshBgShow"}},
        {RefreshGroups::kBACK_END_REFRESH, {"RefreshNotice"}},
        {RefreshGroups::kLoginSuccess, {"DoAFDotPointLogic"}},
        {RefreshGroups::kRefreshActivityUnlockHint, {"RefreshActivityUnlockMark"}},
        {RefreshGroups::kUpdateShopUI_RefreshKeyCount, {"StartTimingFreeBox"}},
        {RefreshGroups::kUpdateShopUI_RefreshKeyCount, {}},  // the timing starts once
    };
    for (const auto& c : cases) {
        ui->InvokeRefreshEvent("", c.group);
        // An exact match: the second kUpdateShopUI_RefreshKeyCount row expects an empty list, so
        // even one call would fail it.
        EXPECT_EQ(Take(), c.calls) << c.group;
    }
    // With the equipment menu open, the same group also refreshes the equipment badge, between the
    // talent tip and the background.
    gm->mEquipMenuOpenTag_ = true;
    ui->InvokeRefreshEvent("", RefreshGroups::kCheckOpen);
    EXPECT_EQ(Take(),
              (Calls{"CheckEquipMenuOpen", "RefreshTalentUpgradeTip", "RefreshAssemblyNewTip", "RefreshBgShow"}));
    // Closed again, so that the page changes below run without the equipment badge.
    gm->mEquipMenuOpenTag_ = false;

    // The order of the rows counts, because each call names the page left behind: the pager goes
    // from 2 to 0, then to 4 and back to 2.
    const struct {
        int page;
        Calls calls;
    } pages[] = {
        {0, {"ParsePaymentData", "ScrollStageGiftRect", "OnPageEnterEvents(0,2)"}},
        {4, {"OnPageEnterEvents(4,0)", "HideActivityNewUnlockMark", "RefreshActivityUnlockMark"}},
        {2, {"OnPageEnterEvents(2,4)", "CheckPlayPageSpecialOffer"}},
    };
    for (const auto& p : pages) {
        // The page number travels as text in the event's argument.
        ui->InvokeRefreshEvent(std::to_string(p.page), RefreshGroups::kTopbar_SkipToPage);
        ASSERT_TRUE(RunUntil([&] { return menu->mLastMenuIndex == p.page; }, 120)) << p.page;
        // One more frame after the index changes, so that the calls of the page entry are complete
        // before they are taken.
        RunFrames(1);
        EXPECT_EQ(Take(), p.calls) << p.page;
    }
}

// The offer type depends on the country: "US" asks for 26, while an empty country and "CN" ask for
// 25. The window counts as due when that type has not been bought, so owning 25 in the "US" row
// does not help. The 0 in the last row matches neither type.
TEST_F(MainMenuServicesTest, TheSpecialOfferCountsAsAnEntryPopUpUntilTheOfferOfTheCountryIsBought) {
    const struct {
        const char* country;
        int bought;
        const char* asked;
        bool expected;
    } cases[] = {
        {"US", 26, "IsPayedByChargeType(26)", false},
        {"US", 25, "IsPayedByChargeType(26)", true},
        {"", 25, "IsPayedByChargeType(25)", false},
        {"CN", 0, "IsPayedByChargeType(25)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        // Set again in each round, because an entry may change them. The other reasons for an
        // entry pop-up are switched off, so the result depends on the offer alone.
        gm->IsShowSpecialKAC2 = true;
        gm->mIsHaveShowSpecial = false;
        gm->IsWillShowBuyPlane = false;
        gm->mAutoPopToSignTag_ = true;
        gm->IsPopUpRate = false;
        RecordingMenuServices::country = c.country;
        RecordingMenuServices::bought = {c.bought};
        // Drops the calls of the boot or of the previous round, so that the search below finds
        // only this entry's question.
        Take();
        ASSERT_TRUE(ReenterMenu());
        EXPECT_EQ(menu->isHavePopUI, c.expected);
        const Calls made = Take();
        // Only the presence of the question is checked, since the order of an entry has its own
        // test.
        EXPECT_NE(std::find(made.begin(), made.end(), c.asked), made.end());
    }
}

// On an open equipment page the entry tries the fuse tutorial 1.2 s later by itself, unless an entry pop-up is
// expected (the play page's sign-in pop-up holds the pop-up check back here).
TEST_F(MainMenuServicesTest, AnEntryOnAnOpenEquipmentPageStartsTheFuseTutorialUnlessAPopUpIsDue) {
    RecordingMenuServices::newcomerSignIn = true;
    for (const bool popUpDue : {true, false}) {
        SCOPED_TRACE(popUpDue);
        // The three opening tags are set for both rounds, so the pop-up is the only difference
        // between them.
        gm->mEquipMenuOpenTag_ = gm->mOpenTreasureBoxTag_ = gm->mIsCanOpenIllegalWarZoneTag_ = true;
        gm->mEquipComposeTeachTag_ = gm->mNotCallForceTudor_ = false;
        // A cleared tag means the sign-in is still to be shown, which is what makes a pop-up due.
        gm->mAutoPopToSignTag_ = !popUpDue;
        ASSERT_TRUE(ReenterMenu());
        EXPECT_EQ(menu->isHavePopUI, popUpDue);
        // The two waits bracket the delay: after 1.1 seconds nothing may have happened, and after
        // 1.3 the tutorial has to have started if no pop-up was due.
        RunSeconds(1.1);
        EXPECT_FALSE(gm->mEquipComposeTeachTag_);
        RunSeconds(0.2);
        EXPECT_EQ(gm->mEquipComposeTeachTag_, !popUpDue);
    }
}

// The flag says that every stage was cleared. An entry that finds the progress below the number of
// stages takes this as new stages, clears the flag and announces them.
TEST_F(MainMenuServicesTest, TheFirstEntryAfterEveryStageWasClearedAnnouncesStagesAddedSince) {
    GameRunningData* model = gm->GetRunningData();
    // With at least two stages, the count less one used below is still 1 or more.
    ASSERT_GE(model->GetAllStagesCount(), 2);
    // One below the total, as if a stage had been added after the last one was cleared.
    model->mAchieveStage_ = model->GetAllStagesCount() - 1;
    gm->IsCompletedAllStage = true;
    gm->mFirstGoToMainMenuTag = true;
    gm->IsUnluckStage = false;
    ASSERT_TRUE(ReenterMenu());
    EXPECT_FALSE(gm->IsCompletedAllStage);
    // The current stage has moved to the newly reached one.
    EXPECT_EQ(gm->mCurrentStageIndex_, model->mAchieveStage_);
    ASSERT_TRUE(RunUntil([&] { return Open("UI_StageUnlocked"); }, 60));

    // Past the last stage there is nothing to catch up with.
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_StageUnlocked", true);
    // Progress equal to the total leaves nothing new, so the flag has to survive the entry and no
    // window may open.
    model->mAchieveStage_ = model->GetAllStagesCount();
    gm->IsCompletedAllStage = true;
    ASSERT_TRUE(ReenterMenu());
    EXPECT_TRUE(gm->IsCompletedAllStage);
    // Gives a wrong announcement a second to show up before its absence is checked.
    RunSeconds(1);
    EXPECT_FALSE(Open("UI_StageUnlocked"));
}

}  // namespace
}  // namespace game
