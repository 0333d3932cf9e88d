/*
 * Builds the play page from its prefab, presses its buttons and checks the model, the game state,
 * the open windows and the order of recorded calls. Some effects come with the press, such as
 * spending stamina; others, such as the scene change, the shop and the resume window, need later
 * frames, so the tests advance time before reading them. Battle tag, hit points and stage are set
 * before MakePage because the page acts on them as it starts; later model changes are followed by
 * a refresh.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "protocol/Plane.pb.h"
#include "screens/menu/Page_PlaySAComponent.h"
#include "screens/menu/UI_ResumeGame.h"
#include "tests/support/ScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <string>

namespace game {

namespace {

using State = GameManager::GameState;

// The play page on the menu of a returning player on the packaged content.
class Page_PlayTest : public testsupport::ScreensTest {
protected:
    Page_PlaySAComponent* MakePage() {
        // A prefab that fails to load yields null, which the tests assert on. The single frame
        // lets the new page finish its first-frame set-up before anything is read.
        auto prefab = engine::Resources::Load<engine::GameObject>("UI/Pages/Page_Play");
        if (!prefab) return nullptr;
        auto* page = engine::Object::Instantiate(prefab.get())->GetComponent<Page_PlaySAComponent>();
        RunFrames(1);
        return page;
    }
    UI_ResumeGame* ResumeWindow() const {
        return UI_Manager::GetInstance()->GetWindow<UI_ResumeGame>("UI_ResumeGame", "PopUp");
    }
    static bool Toast() {
        return UI_Manager::GetInstance()->GetWindow<engine::GameObject>("UI_Tips_Common", "TopMost") != nullptr;
    }
};

TEST_F(Page_PlayTest, StartSpendsTheStaminaAndEntersTheBattleScene) {
    Model().SetmStamina(5);
    Page_PlaySAComponent* page = MakePage();
    ASSERT_TRUE(page && page->Btn_StartGame);
    page->Btn_StartGame->onClick().Invoke();
    EXPECT_EQ(Model().mStamina(), 0);
    EXPECT_TRUE(gm->mInBattleTag_);
    // The resume test stores the same -10000 and gets an offer, while 0 has the battle dropped, so
    // a fresh battle must not be saved with 0.
    EXPECT_EQ(gm->mPlayerHp_, -10000);
    EXPECT_TRUE(gm->mStartPlay_);
    EXPECT_EQ(gm->mEveryDayUseStamina_, 15);
    EXPECT_LT(At("StoreBattleSection(_mBattleDetailData_,true,false)"),
              At("StoreBattleSection(_mBattleData_,true,true)"));
    // The spend is counted and reported, and the stage's start recorded, by the controller's analytics.
    EXPECT_LT(At("StoreBattleSection(_mBattleData_,true,true)"), At("doConsumeStaminaDot(5)"));
    EXPECT_LT(At("doConsumeStaminaDot(5)"), At("doConsumeStaminaDot(start_game,5)"));
    EXPECT_LT(At("doConsumeStaminaDot(start_game,5)"), At("doBattleStartDot()"));
    EXPECT_TRUE(Called("doBattleStartDot()"));
    EXPECT_EQ(gm->GetGameState(), State::ePlaying);
    // The state is already ePlaying while the menu scene is still active, so the state alone does
    // not show that the battle runs. The last wait therefore asks for the game scene as well.
    RunSeconds(0.9);
    EXPECT_EQ(ActiveScene(), "Scene_MainMenu");
    ASSERT_TRUE(RunUntil([&] { return gm->GetGameState() == State::eReadyPlay || ActiveScene() != "Scene_MainMenu"; }));
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Scene_Game" && gm->GetGameState() == State::ePlaying; }, 1200));
}

TEST_F(Page_PlayTest, TooLittleStaminaShowsTheTipThenTheStaminaShopAndSpendsNothing) {
    Model().SetmStamina(4);
    Page_PlaySAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    page->OnStartGame();
    EXPECT_TRUE(Toast());
    EXPECT_EQ(Model().mStamina(), 4);
    EXPECT_FALSE(gm->mInBattleTag_);
    EXPECT_TRUE(gm->mStartPlay_);  // the first press is counted either way
    // The tip comes at once, the shop later: still closed at 0.7 s, open by 0.9 s.
    RunSeconds(0.7);
    EXPECT_FALSE(Window("UI_BuyEnergy_Popup"));
    RunSeconds(0.2);
    EXPECT_TRUE(Window("UI_BuyEnergy_Popup"));
}

TEST_F(Page_PlayTest, TheResumeFlagClearsWhenTheOfferIsAnsweredEitherWay) {
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirm" : "cancel");
        // Tag, hit points and state are set again in each pass because the previous answer changes
        // them. Confirming comes last, so its scene change does not run into the cancel pass.
        gm->mInBattleTag_ = true;
        gm->mPlayerHp_ = -10000;
        gm->SetmGameState_(State::eNormal);
        Page_PlaySAComponent* page = MakePage();
        ASSERT_NE(page, nullptr);
        // Kept through the curtain's scene change so its flag can be read after the answer.
        engine::Object::DontDestroyOnLoad(page->gameObject());
        // The page raises this flag when it decides to make the offer; the window itself may take
        // further frames to appear.
        EXPECT_TRUE(page->isResumeWindowExist);
        ASSERT_TRUE(RunUntil([&] { return ResumeWindow() != nullptr; }, 60));
        RunFrames(1);  // the window wires its buttons at its first frame
        UI_ResumeGame* offer = ResumeWindow();
        ASSERT_TRUE(offer->Btn_Confirm && offer->Btn_Cancel);
        (confirm ? offer->Btn_Confirm : offer->Btn_Cancel)->onClick().Invoke();
        // The window's exit action closes it.
        EXPECT_TRUE(RunUntil([&] { return !page->isResumeWindowExist; }, 60));
        // Confirming keeps the battle tag and moves to eReadyPlay; cancelling drops the tag, so no
        // later page would offer this battle again.
        EXPECT_EQ(gm->mResumeGameTag, confirm);
        EXPECT_EQ(gm->mInBattleTag_, confirm);
        EXPECT_EQ(gm->GetGameState(), confirm ? State::eReadyPlay : State::eNormal);
        engine::Object::DestroyImmediate(page->gameObject());
    }
}

TEST_F(Page_PlayTest, ABattleWithNoHitPointsLeftIsDroppedWithoutAnOffer) {
    gm->mInBattleTag_ = true;
    gm->mPlayerHp_ = 0;
    Page_PlaySAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isResumeWindowExist);
    EXPECT_FALSE(gm->mInBattleTag_);
    // An offer may take some frames to open, so its absence is read after a wait.
    RunFrames(30);
    EXPECT_EQ(ResumeWindow(), nullptr);
}

TEST_F(Page_PlayTest, ModeEntriesOpenOnlyOnceUnlocked) {
    Model().mAchieveStage_ = 3;
    Page_PlaySAComponent* page = MakePage();
    ASSERT_TRUE(page && page->Mask_Endless && page->Mask_Ground);
    EXPECT_TRUE(page->Mask_Endless->gameObject()->activeSelf());
    page->StartEndless();
    EXPECT_FALSE(Window("UI_Endless_Main"));
    EXPECT_TRUE(Toast());
    Model().mAchieveStage_ = 4;
    // The stage was written straight into the model, so the page is told to update the mask before
    // it is read.
    page->RefreshEndlessUI();
    EXPECT_FALSE(page->Mask_Endless->gameObject()->activeSelf());
    page->StartEndless();
    EXPECT_TRUE(Window("UI_Endless_Main"));
    // Stage 4 opens endless mode but not this one: the call opens no window and the button stays
    // hidden.
    page->StartHonorRoad();
    EXPECT_FALSE(Window("UI_ProvingGround_Main"));
    EXPECT_FALSE(page->Btn_StartGround->gameObject()->activeSelf());
}

TEST_F(Page_PlayTest, TheDropDownIgnoresTapsWhileItAnimatesAndItsButtonsCloseIt) {
    Page_PlaySAComponent* page = MakePage();
    ASSERT_TRUE(page && page->Bg_SettingMenu && page->Btn_Set);
    engine::GameObject* bg = page->Bg_SettingMenu->gameObject();
    EXPECT_FALSE(bg->activeSelf());
    // The call toggles the menu, so a second one that was accepted would close it again; bg still
    // being active after 0.25 s shows it was dropped. isOnMenuActTag has to clear when the
    // animation ends, or later taps would be ignored too.
    page->OprateNormalBtnMenu();
    page->OprateNormalBtnMenu();  // ignored: the opening has not finished
    EXPECT_TRUE(bg->activeSelf());
    RunSeconds(0.25);
    EXPECT_FALSE(page->isOnMenuActTag);
    EXPECT_TRUE(bg->activeSelf());
    // A button in the menu opens its window at once, while the menu closes by an animation that is
    // over within 0.35 s.
    page->Btn_Set->onClick().Invoke();
    EXPECT_TRUE(Window("UI_Setting"));
    RunSeconds(0.35);
    EXPECT_FALSE(bg->activeSelf());
    EXPECT_FALSE(page->isOnMenuActTag);
}

// The menu opener counts mails and unread support messages together; each badge shows only with something to
// count, and RefreshGroups::kRefreshMailTips recounts.
TEST_F(Page_PlayTest, MailAndSupportBadgesShowTheirCounts) {
    Page_PlaySAComponent* page = MakePage();
    ASSERT_TRUE(page && page->Mark_HintNum_Mail && page->Mark_HintNum_Unfold && page->Mark_HintNum_ContactUs);
    struct Case {
        int mails, unread;
    };
    // One page serves all four cases, so the mail badge shown for 3 mails must hide again in the
    // next case. With 3 and 2 the opener reads 5, and a hidden badge still has its text set to 0.
    for (const Case c : {Case{0, 0}, Case{3, 0}, Case{0, 2}, Case{3, 2}}) {
        SCOPED_TRACE(testing::Message() << c.mails << " mails, " << c.unread << " unread");
        // The length of the model's list is the mail count, so default entries are enough; the
        // unread count is kept on the page.
        Model().mEmails_ = std::make_shared<std::vector<Email>>(static_cast<std::size_t>(c.mails));
        page->mContactUsUnreadMsgCount_ = c.unread;
        UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kRefreshMailTips);
        EXPECT_EQ(Shown(page->Mark_HintNum_Mail), c.mails > 0);
        EXPECT_EQ(Shown(page->Mark_HintNum_ContactUs), c.unread > 0);
        EXPECT_EQ(Shown(page->Mark_HintNum_Unfold), c.mails + c.unread > 0);
        EXPECT_EQ(page->Text_TMP_Num_Mail->text(), std::to_string(c.mails));
        EXPECT_EQ(page->Text_TMP->text(), std::to_string(c.unread));
        EXPECT_EQ(page->Text_TMP_Num_Unfold->text(), std::to_string(c.mails + c.unread));
    }
    Model().mEmails_ = nullptr;  // no mail list counts as none
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kRefreshMailTips);
    EXPECT_EQ(page->Text_TMP_Num_Mail->text(), "0");
}

// The mode and login badges start hidden; the bounty badge comes with its bus group and goes with a tap.
TEST_F(Page_PlayTest, ModeBadgesStartHiddenAndTheBountyBadgeFollowsItsGroupAndButton) {
    Page_PlaySAComponent* page = MakePage();
    ASSERT_TRUE(page && page->Mark_Hint_FormationCruise && page->Btn_FormationCruise);
    // The list holds the addresses of the page's fields, hence the double dereference to reach a
    // badge's object.
    for (const auto* mark : {&page->Mark_Hint_Endless, &page->Mark_Hint_Ground, &page->Mark_Hint_TimingLogin,
                             &page->Mark_Hint_FormationCruise}) {
        ASSERT_TRUE(*mark);
        EXPECT_FALSE(Shown(*mark)) << (*mark)->gameObject()->name();
    }
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kUI_ShowBountyMissionRedPoint);
    EXPECT_TRUE(Shown(page->Mark_Hint_FormationCruise));
    page->Btn_FormationCruise->onClick().Invoke();
    EXPECT_FALSE(Shown(page->Mark_Hint_FormationCruise));
}

}  // namespace
}  // namespace game
