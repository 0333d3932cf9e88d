/*
 * Tests state changes, cross-fades, clip events, layer weights and clocks of the animator. SetUp
 * writes two clips and a controller as JSON into a temporary resource root and loads the
 * controller, which every animator from MakeAnimator then shares. The tests advance time by whole
 * frames of 1/60 s, so the expected times and frame numbers follow from the clip lengths and
 * speeds.
 */
#include "platform/anim/Animator.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempResRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::animator_test {

// Records each clip event with the frame it arrived in, so that a test can check order and timing
// together. Reflect registers the handlers under the names that the clips give as functionName.
class ClipEventReceiver : public Behaviour {
public:
    std::vector<std::string> calls;
    void OnStep(int n) { calls.push_back("step " + std::to_string(n) + " @" + std::to_string(Time::frameCount())); }
    void OnEnd(std::string s) { calls.push_back("end " + s + " @" + std::to_string(Time::frameCount())); }
    static void Reflect(TypeBuilder<ClipEventReceiver>& t) {
        t.Handler("OnStep", &ClipEventReceiver::OnStep);
        t.Handler("OnEnd", &ClipEventReceiver::OnEnd);
    }
};

}  // namespace engine::animator_test

ENGINE_REGISTER_TYPE(engine::animator_test::ClipEventReceiver)

namespace engine::animator_test {
namespace {

class AnimatorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // At 60 fps: idle loops every 30 frames, attack lasts 15.
        res.Write("Anim/Idle.json", R"({"$type": "AnimationClip", "length": 0.5, "loop": true,
            "events": [{"time": 0.25, "functionName": "OnStep", "intParameter": 1}]})");
        res.Write("Anim/Attack.json", R"({"$type": "AnimationClip", "length": 0.25,
            "events": [{"time": 0.25, "functionName": "OnEnd", "stringParameter": "attack"}]})");
        res.Write("Anim/Enemy.json", R"({"$type": "RuntimeAnimatorController", "layers": [
            {"name": "Base Layer", "defaultState": "Idle", "states": [
              {"name": "Idle", "clip": {"$asset": "Anim/Idle"}},
              {"name": "Attack", "clip": {"$asset": "Anim/Attack"}, "speed": 0.5}]},
            {"name": "Hurt", "defaultWeight": 0, "states": [{"name": "Flash", "clip": {"$asset": "Anim/Idle"}}]}]})");
        // Loaded after the clips are written, since its states refer to them.
        controller = Resources::Load<RuntimeAnimatorController>("Anim/Enemy");
    }
    Animator* MakeAnimator(ClipEventReceiver** receiver = nullptr) {
        GameObject* g = Make("Enemy");
        // The receiver sits on the animator's own object, where the clip events arrive as
        // messages.
        auto* r = g->AddComponent<ClipEventReceiver>();
        if (receiver) *receiver = r;
        auto* a = g->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(controller);
        return a;
    }
    testsupport::TempResRoot res;
    Ref<RuntimeAnimatorController> controller;
};

TEST_F(AnimatorTest, PlayShowsOnlyAtTheNextEvaluationAndTimePassesOneWithoutLooping) {
    Animator* a = MakeAnimator();
    RunFrames(3);
    a->Play("Attack");
    // No frame has run since Play, so the old state is still reported.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    RunFrames(1);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Attack"));
    EXPECT_FALSE(info.loop);
    // One frame of 1/60 s at speed 0.5 covers 1/120 s of the 0.25 s clip, about 0.033.
    EXPECT_NEAR(info.normalizedTime, (1.0 / 60) * 0.5 / 0.25, 1e-5);  // the state's speed is 0.5
    // With the frame above that makes 60: 1 s at half speed is 0.5 s, twice the clip's length. The
    // value goes to 2 and is not held at 1.
    RunFrames(59);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0, 1e-4);
    // An unknown state name is reported in the log.
    a->Play("Nowhere");
    EXPECT_TRUE(log.Contains("no state \"Nowhere\"")) << log.Text();
}

TEST_F(AnimatorTest, CrossFadeReportsBothStatesUntilTheBlendEnds) {
    Animator* a = MakeAnimator();
    RunFrames(1);
    a->CrossFade("Attack", 0.2f, 0, 0);  // 0.2 of idle's 0.5 s: 6 frames
    RunFrames(1);
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Attack"));
    // This reaches frame 5 of the 6, the last one still blending.
    RunFrames(4);
    EXPECT_TRUE(a->IsInTransition(0));
    RunFrames(1);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    // Attack's time has run since the fade began, not since it ended: 6 frames are 0.1 s, at speed
    // 0.5 that is 0.05 s, or 0.2 of the clip.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 6.0 / 60 * 0.5 / 0.25, 1e-5);
    // Outside a transition the next state's info has an empty name.
    EXPECT_EQ(a->GetNextAnimatorStateInfo(0).name, "");
}

TEST_F(AnimatorTest, ClipEventsArriveAsMessagesOnEachLoopAndFromSharedClips) {
    ClipEventReceiver* r = nullptr;
    Animator* a = MakeAnimator(&r);
    // At 60 fps, 0.25 s is frame 15, and the second loop adds 30 frames, giving 45.
    RunFrames(60);  // idle's event at 0.25 s of every 0.5 s loop
    EXPECT_EQ(r->calls, (std::vector<std::string>{"step 1 @15", "step 1 @45"}));

    // An event added at run time to the shared clip reaches every animator that plays it.
    ClipEventReceiver* r2 = nullptr;
    // Made after frame 60, so its own loop starts there and its first evaluation is in frame 61.
    MakeAnimator(&r2);
    controller->animationClips()[0]->AddEvent({.time = 0.0f, .functionName = "OnEnd", .stringParameter = "loop"});
    r->calls.clear();
    RunFrames(30);
    // The first animator passed the loop start in frame 60, before the event was added, so it
    // first gets it at the next wrap, in frame 90. The new animator begins at time 0 and gets it
    // in frame 61 as well.
    EXPECT_EQ(r->calls, (std::vector<std::string>{"step 1 @75", "end loop @90"}));
    EXPECT_EQ(r2->calls, (std::vector<std::string>{"end loop @61", "step 1 @75", "end loop @90"}));

    // The second layer plays the same clip at weight 0, so its events stayed silent above.
    EXPECT_EQ(a->GetLayerWeight(1), 0.0f);
    // The base layer stays at full weight even when given 0.5.
    a->SetLayerWeight(0, 0.5f);
    EXPECT_EQ(a->GetLayerWeight(0), 1.0f);
}

TEST_F(AnimatorTest, UnscaledModeAndSpeedSetTheClock) {
    Animator* scaled = MakeAnimator();
    Animator* unscaled = MakeAnimator();
    unscaled->updateMode = Animator::AnimatorUpdateMode::UnscaledTime;
    unscaled->speed = 2;
    Time::SetTimeScale(0);
    // With the time scale at 0 the scaled animator stands still. The other runs 15 frames of real
    // time, 0.25 s, at speed 2: 0.5 s, exactly one idle loop.
    RunFrames(15);
    Time::SetTimeScale(1);
    EXPECT_NEAR(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0, 1e-6);
    // A looping state's normalized time keeps counting, so a full loop reads 1 and not 0.
    EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0, 1e-5);
}

}  // namespace
}  // namespace engine::animator_test
