/*
 * Exercises the window that offers another plane during an endless run, from row order and taps up
 * to the whole path from a death to a revive. The fixture owns three planes, allows two switches
 * and collects the window's answers in picks. Planes listed in mEndlessRebirthedPlaneIndexes_
 * count as fallen, and tests fill that list before opening the window. Most tests open it
 * themselves, but the last one lets the game manager bring it up through its death routine.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/PlayerPlaneData.h"
#include "platform/ui/Toggle.h"
#include "screens/modes/Btn_PlaneItem_EndlessSAComponent.h"
#include "screens/modes/UI_Endless_SelectPlane.h"
#include "tests/support/ControllerFakes.h"
#include "tests/support/ScreensTest.h"
#include "tests/support/TapCentre.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/UI_Tips_Common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace game {
namespace {

class UI_Endless_SelectPlaneTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Owned: 0 (level 3), 1 (level 9), 2 (level 5); every other plane not owned.
        for (auto& [index, plane] : Model().mAllPlaneDataDic_) plane->mGotTag_ = false;
        // Levels that do not follow the index: by level the order is 1, 2, 0, so rows sorted by
        // index would be noticed.
        const int levels[] = {3, 9, 5};
        for (int i = 0; i < 3; ++i) {
            Plane(i).mGotTag_ = true;
            Plane(i).SetmLv_(levels[i]);
        }
        // Starting point for each test: no plane has fallen and two switches are left.
        gm->mEndlessRebirthedPlaneIndexes_.clear();
        gm->EndlessChangePlaneRemainingTime = 2;
    }
    PlayerPlaneData& Plane(int index) { return *Model().mAllPlaneDataDic_.at(index); }
    UI_Endless_SelectPlane* Open() {
        auto* window = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_Endless_SelectPlane>(
            UI_Endless_SelectPlane::kName, "PopUp", UI_Manager::UIAddType::eSuperposition);
        // The callback is set right after creation, before any frame runs, and adds each reported
        // plane to picks. A failed creation skips it and returns null for the caller to assert on.
        if (window) window->SetSelectCallback([this](int index) { picks.push_back(index); });
        RunFrames(2);
        return window;
    }
    // Switches the row on through its toggle, without a tap on screen; the TapCentre tests cover
    // that path.
    static void Toggle(Btn_PlaneItem_EndlessSAComponent* row) { row->GetComponent<engine::Toggle>()->SetIsOn(true); }
    static std::string Tip() {
        auto* tip = UI_Manager::GetInstance()->GetWindow<UI_Tips_Common>("UI_Tips_Common");
        return tip && tip->Text_TMP_Tips ? tip->Text_TMP_Tips->text() : std::string();
    }
    // Writes each row as one number: a usable plane as its index, a fallen one as -(index + 1).
    // Plane 2 fallen gives 2 * -1 - 1 = -3. The extra 1 keeps a fallen plane 0 (-1) apart from a
    // usable plane 0 (0).
    static std::vector<int> Order(const UI_Endless_SelectPlane& w) {
        std::vector<int> out;
        for (auto* row : w.Rows())
            out.push_back(row->PlaneData->mDataIndex_ * (row->IsCanUse ? 1 : -1) - !row->IsCanUse);
        return out;
    }

    // Planes reported by the window, in order. It stays empty when the window closes without a
    // choice.
    std::vector<int> picks;
};

TEST_F(UI_Endless_SelectPlaneTest, UsablePlanesByLevelThenTheDeadGreyed) {
    gm->mEndlessRebirthedPlaneIndexes_ = {2};
    UI_Endless_SelectPlane* window = Open();
    ASSERT_NE(window, nullptr);
    // Usable 1 (9), 0 (3); then dead 2, written as -(index + 1).
    EXPECT_EQ(Order(*window), (std::vector<int>{1, 0, -3}));
    EXPECT_FALSE(window->Rows()[0]->Icon_Death->gameObject()->activeSelf());
    EXPECT_TRUE(window->Rows()[2]->Icon_Death->gameObject()->activeSelf());
    EXPECT_EQ(window->Rows()[0]->Text_Plane_Level->text(), "Lv.9");
    EXPECT_EQ(window->Text_Remaining->text(), "Switches left: 2");
}

TEST_F(UI_Endless_SelectPlaneTest, DeadRowTellsWhyAndSelectDoesNothingUntilAUsableOne) {
    gm->mEndlessRebirthedPlaneIndexes_ = {0};
    UI_Endless_SelectPlane* window = Open();
    ASSERT_NE(window, nullptr);
    window->OnSelectClicked();  // nothing selected yet
    // Fallen planes come last, so the back row is plane 0; the front row used further down is
    // plane 1, at level 9.
    Toggle(window->Rows().back());
    EXPECT_EQ(Tip(), "This plane has already fallen in this run.");
    window->OnSelectClicked();
    RunFrames(2);
    EXPECT_TRUE(picks.empty());
    EXPECT_TRUE(Window(UI_Endless_SelectPlane::kName));

    Toggle(window->Rows().front());
    window->OnSelectClicked();
    window->OnSelectClicked();  // a second press while it goes reports nothing more
    RunFrames(2);
    EXPECT_EQ(picks, (std::vector<int>{1}));
    EXPECT_FALSE(Window(UI_Endless_SelectPlane::kName));
}

TEST_F(UI_Endless_SelectPlaneTest, ClosingReportsNoPlane) {
    UI_Endless_SelectPlane* window = Open();
    ASSERT_NE(window, nullptr);
    // A usable row is on when the window closes, which shows that a selection alone reports
    // nothing until Select is pressed.
    Toggle(window->Rows().front());
    window->OnCloseClicked();
    RunFrames(2);
    EXPECT_TRUE(picks.empty());
    EXPECT_FALSE(Window(UI_Endless_SelectPlane::kName));
}

// Played by a finger: rows and buttons tapped at their centres on screen.
TEST_F(UI_Endless_SelectPlaneTest, TapsOnRowsAndTheSelectButtonPickAUsablePlane) {
    using testsupport::TapCentre;
    gm->mEndlessRebirthedPlaneIndexes_ = {0};
    UI_Endless_SelectPlane* window = Open();
    ASSERT_NE(window, nullptr);
    RunFrames(20);  // the window's entrance
    const std::vector<Btn_PlaneItem_EndlessSAComponent*> rows = window->Rows();
    // Plane 1 (level 9) comes before plane 2 (level 5), then the fallen plane 0 as -1. The taps
    // below rely on these positions.
    ASSERT_EQ(Order(*window), (std::vector<int>{1, 2, -1}));
    EXPECT_EQ(TapCentre(*window->Btn_Select), "");
    EXPECT_TRUE(Window(UI_Endless_SelectPlane::kName)) << "nothing selected yet";
    EXPECT_EQ(TapCentre(*rows[2]), "");
    EXPECT_EQ(Tip(), "This plane has already fallen in this run.");
    // A fallen row does become the current one. Select therefore has to test whether the row is
    // usable, not merely whether a row is current.
    EXPECT_EQ(window->Current(), rows[2]);
    EXPECT_EQ(TapCentre(*window->Btn_Select), "");
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(TapCentre(*rows[1]), "");
    EXPECT_EQ(window->Current(), rows[1]);
    EXPECT_FALSE(rows[2]->GetComponent<engine::Toggle>()->isOn()) << "one row is on at a time";
    EXPECT_EQ(TapCentre(*window->Btn_Select), "");
    // rows[1] holds plane 2: the callback receives the plane's data index, not its row position.
    EXPECT_EQ(picks, (std::vector<int>{2}));
    EXPECT_TRUE(RunUntil([&] { return !Window(UI_Endless_SelectPlane::kName); }, 30));
}

TEST_F(UI_Endless_SelectPlaneTest, ATapOnCloseEndsWithoutAPlane) {
    UI_Endless_SelectPlane* window = Open();
    ASSERT_NE(window, nullptr);
    RunFrames(20);  // the window's entrance
    EXPECT_EQ(testsupport::TapCentre(*window->Rows()[0]), "");
    EXPECT_EQ(testsupport::TapCentre(*window->Btn_Close), "");
    EXPECT_TRUE(RunUntil([&] { return !Window(UI_Endless_SelectPlane::kName); }, 30));
    EXPECT_TRUE(picks.empty());
}

// The plane comes back to the fight as the real one does: the controller hears of the revive.
struct RevivingPlayer : testsupport::FakePlayer {
    // The base call leaves the "revive()" entry that the run test counts at its end; only then is
    // the manager told.
    void revive() override {
        FakePlayer::revive();
        GameManager::GetInstance()->Revived();
    }
};

// A run with three planes: each death takes the flown plane out; two switches, then the results.
TEST_F(UI_Endless_SelectPlaneTest, ThreePlanesSwitchTwiceThroughTheDeathRoutineThenTheResults) {
    gm->SetBattleHooks(std::make_unique<testsupport::NeutralBattleHooks>());
    auto* player = engine::GameObject::Create("Player")->AddComponent<RevivingPlayer>();
    gm->mPlayer_ = player;
    // The run starts on plane 0, so the first death takes that one out.
    gm->mCurSelectedPlaneIndex_ = 0;
    gm->SetCurrentStageEndless();
    gm->ResetStageFightingVars();
    gm->SetmGameState_(GameManager::GameState::ePlaying);
    // Checked after ResetStageFightingVars, because the loop below spends exactly these two
    // switches.
    ASSERT_EQ(gm->EndlessChangePlaneRemainingTime, 2);
    struct Death {
        std::vector<int> rows;  // usable by level, then the dead as -(index + 1)
        int pick;
    };
    // First death: plane 0 falls, leaving 1 and 2 usable, and 2 is picked. Second death: plane 2
    // falls, leaving only 1, with the fallen ones listed as -3 and then -1.
    const Death deaths[] = {{{1, 2, -1}, 2}, {{1, -3, -1}, 1}};
    for (const Death& d : deaths) {
        SCOPED_TRACE(d.pick);
        // The death routine opens the window some time later, so the test waits for it instead of
        // opening it.
        gm->ShowPlayerDeadEffect();
        ASSERT_TRUE(RunUntil([&] { return Window(UI_Endless_SelectPlane::kName); }, 120));
        auto* window = UI_Manager::GetInstance()->GetWindow<UI_Endless_SelectPlane>(UI_Endless_SelectPlane::kName);
        ASSERT_TRUE(window);
        RunFrames(2);
        EXPECT_EQ(Order(*window), d.rows);
        const auto& rows = window->Rows();
        // Searched by plane and usability, as the position changes: plane 2 is in the second row
        // at the first death, plane 1 in the first row at the second.
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](auto* r) { return r->IsCanUse && r->PlaneData->mDataIndex_ == d.pick; });
        ASSERT_NE(row, rows.end());
        Toggle(*row);
        window->OnSelectClicked();
        ASSERT_TRUE(RunUntil([&] { return !Window(UI_Endless_SelectPlane::kName); }, 30));
        // Lets the revive come through before the running plane and the game state are read.
        RunFrames(2);
        EXPECT_EQ(gm->EndlessRunningPlaneIndex, d.pick);
        EXPECT_EQ(gm->GetGameState(), GameManager::GameState::ePlaying);
    }
    EXPECT_EQ(gm->EndlessChangePlaneRemainingTime, 0);
    EXPECT_EQ(std::count(player->calls.begin(), player->calls.end(), "revive()"), 2);
    // Third death: plane 1 falls as well, with no switch and no usable plane left, so the results
    // come up instead of the choice.
    gm->ShowPlayerDeadEffect();
    ASSERT_TRUE(RunUntil([&] { return Window("UI_GameOver"); }, 120));
    EXPECT_FALSE(Window(UI_Endless_SelectPlane::kName));
    // Planes are listed in the order they fell, and the last one is added even though no choice
    // followed.
    EXPECT_EQ(gm->mEndlessRebirthedPlaneIndexes_, (std::vector<int>{0, 2, 1}));
}

}  // namespace
}  // namespace game
