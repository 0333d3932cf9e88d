/*
 * Plays the move lesson and the defend lesson with injected touches, key presses and button
 * events, and checks the tags they leave in the game manager. A lesson sends "NoActive" to the
 * pause button's refresh group when it opens and "Active" when it is finished, and the show-pause
 * flag is true again by then. The fixture records these states through a listener of its own,
 * which is why it registers before any lesson opens. Input is followed by frames so that the
 * windows can act on it.
 */
#include "controller/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InputInjector.h"
#include "platform/ui/Button.h"
#include "screens/battle/UI_Dialog.h"
#include "screens/modes/UI_Tutorial_Control.h"
#include "screens/modes/UI_Tutorial_Stage3.h"
#include "tests/support/ScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

class BattleLessonsTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        listener = engine::GameObject::Create("PauseButtonListener");
        UI_Manager::GetInstance()->RegisterRefreshEvent(
            listener, [this](const std::string& state) { pauseButton.push_back(state); }, RefreshGroups::kActive_Btn);
        // Starts as true so that a lesson switching it off can be seen.
        gm->mNeedShowPauseUIWhenLoseFocus_ = true;
    }
    template <class W>
    W* Open(const char* name) {
        W* w = UI_Manager::GetInstance()->CreateAndAddWindowByName<W>(name, "TopMost",
                                                                      UI_Manager::UIAddType::eSuperposition);
        RunFrames(2);
        return w;
    }
    // Moves finger 0 at a fixed height of 500 and runs a frame, so that each event gets a frame of
    // its own.
    static void Finger(float x, engine::TouchPhase phase) {
        engine::InputInjector::Touch(0, engine::Vector2(x, 500), phase);
        RunFrames(1);
    }
    // Taps the story dialog through to its end; false when it does not go.
    bool TapDialogAway() {
        // The limit of 60 taps ends the loop when the dialog never closes. The window is looked up
        // again on each pass because a tap may have removed it.
        for (int i = 0; i < 60 && Window("UI_Dialog"); ++i) {
            if (auto* dialog = UI_Manager::GetInstance()->GetWindow<UI_Dialog>("UI_Dialog")) dialog->OnTap();
            RunFrames(30);
        }
        return !Window("UI_Dialog");
    }
    void BackKey() {
        engine::InputInjector::PressKey(engine::KeyCode::Escape);
        RunFrames(3);
    }

    engine::GameObject* listener = nullptr;
    std::vector<std::string> pauseButton;
};

TEST_F(BattleLessonsTest, TheMoveLessonEndsOnASidewaysSwipeOfMoreThan30Pixels) {
    gm->mBattleTutorialMoveTag_ = false;
    auto* w = Open<UI_Tutorial_Control>(UI_Tutorial_Control::kName);
    ASSERT_TRUE(w);
    EXPECT_EQ(pauseButton, std::vector<std::string>{"NoActive"});
    EXPECT_FALSE(gm->mNeedShowPauseUIWhenLoseFocus_);
    BackKey();
    EXPECT_TRUE(Window(UI_Tutorial_Control::kName)) << "the back key does nothing";

    Finger(100, engine::TouchPhase::Began);
    Finger(160, engine::TouchPhase::Moved);  // within the first 0.1 s: not counted
    EXPECT_TRUE(w->opTag);
    // Carries the touch past the settling time, so the moves that follow do count.
    RunFrames(6);
    // The finger came down at 100, so 130 is exactly 30 pixels away and not enough. The later 131
    // is 31 away and finishes the lesson.
    Finger(130, engine::TouchPhase::Moved);
    Finger(100, engine::TouchPhase::Moved);
    // Sent without Finger, whose height is fixed: x stays at 100 while y goes from 500 to 900, so
    // only the upright distance grows.
    engine::InputInjector::Touch(0, engine::Vector2(100, 900), engine::TouchPhase::Moved);
    RunFrames(1);
    EXPECT_TRUE(w->opTag) << "30 pixels, and any upright move, do not finish it";
    Finger(131, engine::TouchPhase::Moved);
    EXPECT_FALSE(w->opTag);
    EXPECT_TRUE(gm->mBattleTutorialMoveTag_);
    EXPECT_TRUE(gm->mNeedShowPauseUIWhenLoseFocus_);
    EXPECT_EQ(pauseButton, (std::vector<std::string>{"NoActive", "Active"}));
    RunFrames(2);
    EXPECT_FALSE(Window(UI_Tutorial_Control::kName));
}

// The first battle's routine: the start dialog, the lesson (the routine waits for it), the end dialog.
TEST_F(BattleLessonsTest, TheBattleWaitsForTheMoveLessonBetweenItsTwoDialogs) {
    gm->mBattleTutorialMoveTag_ = false;
    bool done = false;
    // The lambda captures nothing and takes its pointers as parameters, because parameters are
    // copied into the coroutine frame while captures would die with the temporary lambda. The flag
    // it points to must outlive the routine.
    gm->StartCoroutine([](GameManager* g, bool* d) -> engine::Routine {
        co_await g->ShowFirstEnterTutorialDialog();
        *d = true;
    }(gm, &done));
    RunSeconds(1.1);
    ASSERT_TRUE(Window("UI_Dialog"));
    ASSERT_TRUE(TapDialogAway());
    RunFrames(2);
    auto* w = UI_Manager::GetInstance()->GetWindow<UI_Tutorial_Control>(UI_Tutorial_Control::kName);
    ASSERT_TRUE(w);
    // Three seconds without a touch must not end the wait: only the swipe below lets the routine
    // go on.
    RunSeconds(3);
    EXPECT_FALSE(done) << "the battle waits for the lesson";
    Finger(100, engine::TouchPhase::Began);
    RunFrames(10);
    // 100 pixels sideways, after ten frames of settling, is well over the limit of 30.
    Finger(200, engine::TouchPhase::Moved);
    RunFrames(3);
    EXPECT_FALSE(Window(UI_Tutorial_Control::kName));
    ASSERT_TRUE(Window("UI_Dialog")) << "the end dialog follows";
    ASSERT_TRUE(TapDialogAway());
    RunFrames(2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(gm->mBattleTutorialMoveTag_);
}

TEST_F(BattleLessonsTest, ANewTouchRestartsTheSettlingTimeFromWhereItCameDown) {
    auto* w = Open<UI_Tutorial_Control>(UI_Tutorial_Control::kName);
    ASSERT_TRUE(w);
    Finger(100, engine::TouchPhase::Began);
    RunFrames(10);
    Finger(100, engine::TouchPhase::Ended);
    Finger(300, engine::TouchPhase::Began);
    // 100 pixels from 300, yet too early to count. After ten more frames 260 is only 40 away and
    // does finish it, so both the time and the distance have to be met.
    Finger(200, engine::TouchPhase::Moved);
    EXPECT_TRUE(w->opTag) << "the new finger is still settling";
    RunFrames(10);
    Finger(260, engine::TouchPhase::Moved);
    EXPECT_FALSE(w->opTag) << "40 pixels from where the new finger came down";
}

TEST_F(BattleLessonsTest, TheDefendLessonTurnsTwoPagesThenRecordsItself) {
    gm->mStage3TeachTag_ = false;
    auto* w = Open<UI_Tutorial_Stage3>(UI_Tutorial_Stage3::kName);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Tutorial_Stage3_Step1->gameObject()->activeSelf());
    EXPECT_FALSE(w->Tutorial_Stage3_Step2->gameObject()->activeSelf());
    EXPECT_EQ(pauseButton, std::vector<std::string>{"NoActive"});
    BackKey();
    ASSERT_TRUE(Window(UI_Tutorial_Stage3::kName));
    // The first tap only swaps the pages; the lesson is not recorded until the second page is
    // tapped.
    w->Tutorial_Stage3_Step1->onClick().Invoke();
    EXPECT_FALSE(w->Tutorial_Stage3_Step1->gameObject()->activeSelf());
    EXPECT_TRUE(w->Tutorial_Stage3_Step2->gameObject()->activeSelf());
    EXPECT_FALSE(gm->mStage3TeachTag_);
    w->Tutorial_Stage3_Step2->onClick().Invoke();
    w->Tutorial_Stage3_Step2->onClick().Invoke();  // a second tap while it goes records nothing more
    EXPECT_TRUE(gm->mStage3TeachTag_);
    EXPECT_TRUE(gm->mNeedShowPauseUIWhenLoseFocus_);
    EXPECT_EQ(pauseButton, (std::vector<std::string>{"NoActive", "Active"}));
    RunFrames(2);
    EXPECT_FALSE(Window(UI_Tutorial_Stage3::kName));
}

}  // namespace
}  // namespace game
