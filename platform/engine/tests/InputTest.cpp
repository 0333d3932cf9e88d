/*
 * Feeds injected touches, keys and scripts into the input system and checks what game code reads
 * frame by frame. Injected events wait until a frame's input step, so each test injects, runs a
 * frame and then reads. Scripts go through the same path, with actions tied to frame numbers and
 * script errors reported in the log.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/InputInjector.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

class InputTest : public testsupport::EngineTest {};

TEST_F(InputTest, TapGivesOneDownFrameAndOneUpFrameAndDrivesMouseButtonZero) {
    InputInjector::Tap({540, 960});
    EXPECT_EQ(Input::touchCount(), 0) << "injected input waits for the input step";
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(540, 960, 0));
    // A single Tap spreads over two frames. The touch is still listed in the frame where it ends
    // and is gone in the one after.
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, DragReportsDeltaThenStationaryAndSecondFingerDependsOnMultiTouch) {
    InputInjector::Touch(3, {100, 100}, TouchPhase::Began);
    RunFrames(1);
    InputInjector::Touch(3, {130, 90}, TouchPhase::Moved);
    InputInjector::Touch(4, {500, 500}, TouchPhase::Began);
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    // The delta is taken from the finger's position in the previous frame: 130 - 100 = 30 and 90 -
    // 100 = -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 90, 0)) << "only the first finger moves the mouse";
    // No event arrives for either finger in this frame, so a finger that is still down becomes
    // Stationary with no movement.
    RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
    // An index past the last touch gives an empty touch with finger id 0 and one log line.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
    EXPECT_EQ(log.Count("out of range"), 1u);

    // Fingers that are already down stay when multi-touch is switched off, so the count remains 2
    // and does not fall to 1.
    Input::SetMultiTouchEnabled(false);
    InputInjector::Touch(5, {1, 1}, TouchPhase::Began);
    RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 2) << "with multi-touch off a new finger is ignored";
}

TEST_F(InputTest, KeyDownAndUpHoldOnlyInTheirFrameAndBackIsEscape) {
    // One PressKey gives the key going down in the next frame and coming up in the frame after
    // that.
    InputInjector::PressKey(KeyCode::Escape);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(KeyCodeFromName("back"), KeyCode::Escape);
}

TEST_F(InputTest, ScriptActsAtItsFramesAndLogsBadLinesWithTheirNumbers) {
    const bool ok = InputScript::Parse(R"(# start-up
frame 3 key Escape
frame 2 tap 10 20
frame 4 jump 1
frame x tap 1 1
frame 5 touch 1 began 5
frame 6 quit
)",
                                       "demo.input");
    EXPECT_FALSE(ok);
    EXPECT_EQ(log.Count("demo.input:4: unknown verb \"jump\""), 1u) << log.Text();
    EXPECT_EQ(log.Count("demo.input:5: bad frame number \"x\""), 1u);
    EXPECT_EQ(log.Count("demo.input:6: bad arguments for \"touch\""), 1u);
    EXPECT_EQ(InputScript::lastFrame(), 6);
    bool tapSeen = false, keySeen = false;
    while (Time::frameCount() < 7) {
        RunFrames(1);
        // The flag takes the result of the comparison, so a tap in any other frame leaves it
        // false, even one that comes after the right one.
        if (Input::GetMouseButtonDown(0)) tapSeen = Time::frameCount() == 2;
        if (Input::GetKeyDown(KeyCode::Escape)) keySeen = Time::frameCount() == 3;
        // The quit step belongs to frame 6, so the request must be absent before that frame and
        // stay set from then on.
        EXPECT_EQ(Application::IsQuitRequested(), Time::frameCount() >= 6);
    }
    EXPECT_TRUE(tapSeen);
    EXPECT_TRUE(keySeen);
    EXPECT_TRUE(InputScript::IsFinished(Time::frameCount()));
}

TEST_F(InputTest, NamedTapsLandWhereTheTargetSaysAndThoseFindingNothingAreSkippedAndListed) {
    // The script asks this function for the screen point of a name, and an empty result means that
    // nothing of that name can be tapped.
    InputScript::SetTapTarget([](const std::string& name) -> std::optional<Vector2> {
        if (name == "Menu/Btn_Play") return Vector2{300, 400};
        return std::nullopt;
    });
    // An optional tap ("tap?") lands like any other, and one that finds nothing is passed over unlisted.
    const bool ok = InputScript::Parse(
        "frame 2 tap Menu/Btn_Play\nframe 3 tap Btn_Gone\nframe 3 tap? Btn_Maybe\nframe 4 tap 5\n"
        "frame 5 tap? Menu/Btn_Play\nframe 6 tap? 7\n",
        "named");
    EXPECT_FALSE(ok) << "a tap with one number is neither a point nor a name";
    EXPECT_EQ(log.Count("named:4: bad arguments for \"tap\""), 1u) << log.Text();
    EXPECT_EQ(log.Count("named:6: bad arguments for \"tap?\""), 1u) << log.Text();
    std::vector<int> tapFrames;
    // The start value lies off the screen, so a run without any tap fails the position checks
    // below.
    Vector3 tappedAt{-1, -1, 0};
    while (Time::frameCount() < 7) {
        RunFrames(1);
        if (!Input::GetMouseButtonDown(0)) continue;
        tappedAt = Input::mousePosition();
        // Frames 2 and 5 are recorded here. The tap on Btn_Gone in frame 3 presses nothing.
        tapFrames.push_back(Time::frameCount());
    }
    EXPECT_EQ(tappedAt.x, 300);
    EXPECT_EQ(tappedAt.y, 400);
    EXPECT_EQ(tapFrames.size(), 2u) << "the plain and the optional tap on Menu/Btn_Play";
    EXPECT_EQ(InputScript::Skipped(), std::vector<std::string>{"named:2: frame 3 tap Btn_Gone"});
    EXPECT_EQ(log.Count("named:2: frame 3 tap Btn_Gone: nothing on screen is named so; step skipped"), 1u);
    EXPECT_EQ(log.Count("Btn_Maybe"), 0u) << log.Text();
    // Without a target every named tap is skipped; a new script starts a new list.
    InputScript::SetTapTarget({});
    InputScript::Parse("frame 9 tap Menu/Btn_Play", "again");
    // The loop above ended at frame 7, so three more frames take the count past the script's frame
    // 9.
    RunFrames(3);
    EXPECT_EQ(InputScript::Skipped(), std::vector<std::string>{"again:1: frame 9 tap Menu/Btn_Play"});
}

TEST_F(InputTest, ScreenResolutionChangesAtTheNextFrame) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    // The new size waits for the next frame, so code running in the current frame keeps seeing one
    // size. The safe area changes together with it.
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::width(), 1080);
    RunFrames(1);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::safeArea().height, 1280.0f);
}

}  // namespace
}  // namespace engine
