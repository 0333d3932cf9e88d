/*
 * Drives tweens through the engine's frame loop instead of stepping them directly, with
 * transforms, materials, line renderers and template components as targets. `RunFrames` advances
 * 1/60 s per frame, so expected values come from frame counts, such as 15 frames for 0.25 s.
 * Besides the values, the tests pin down lifetime: a tween ends when its target or linked object
 * is destroyed, and a runtime reset clears what is left. Objects can also serve as keys for
 * pausing, playing and killing the tweens that belong to them.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/MaterialTweens.h"
#include "platform/tween/RendererTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using TweenRuntime = testsupport::EngineTest;

TEST_F(TweenRuntime, TransformTweensRunInTheTweenStepFromTheFirstFrame) {
    GameObject* go = Make("mover");
    Transform* t = go->transform();
    bool done = false;
    // Single-axis moves leave the other coordinates to each other.
    TransformTweens::MoveX(t, 6, 1).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    TransformTweens::LocalMoveY(t, 3, 0.5f).SetEase(Ease::Linear);
    RunFrames(15);  // 0.25 s
    EXPECT_NEAR(t->position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(t->position().y, 1.5f, 1e-3f);
    // This makes 59 frames, one short of a second. If the first frame did not advance the tween,
    // the 60th would not complete it either.
    RunFrames(44);
    EXPECT_FALSE(done);
    RunFrames(1);  // the 60th frame of 1/60 s ends a 1 s tween
    EXPECT_TRUE(done);
    EXPECT_TRUE(t->position() == Vector3(6, 3, 0));
}

TEST_F(TweenRuntime, RealTimeTweensIgnoreTheGameTimeScale) {
    Transform* t = Make("ui")->transform();
    float real = 0;
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    TransformTweens::Scale(t, 3, 0.5f);
    // Set before any frame has run, so the scale tween gets no game time at all and must stay at
    // one, while the real-time tween covers 0.25 s of its 0.5 s.
    Time::SetTimeScale(0);
    RunFrames(15);
    EXPECT_NEAR(real, 0.5f, 1e-3f);
    EXPECT_TRUE(t->localScale() == Vector3::one());
    // The time scale is static state, so it is put back here. The checks above are non-fatal, so
    // this line is reached even when one of them fails.
    Time::SetTimeScale(1);
}

TEST_F(TweenRuntime, ATweenWhoseTargetIsDestroyedMidFlightStopsSilently) {
    GameObject* go = Make("doomed");
    Transform* t = go->transform();
    int updates = 0, completes = 0, kills = 0;
    auto move = TransformTweens::Move(t, {10, 0, 0}, 1)
                    .OnUpdate([&] { ++updates; })
                    .OnComplete([&] { ++completes; })
                    .OnKill([&] { ++kills; });
    // A getter tween linked to the object, and a sequence whose later callback must never run.
    float value = 0;
    auto linked = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1).SetLink(go);
    bool late = false;
    Tweens::Sequence().Append(TransformTweens::Scale(t, 2, 0.5f)).AppendCallback([&] { late = true; });
    RunFrames(10);
    Object::Destroy(go);
    RunFrames(1);  // destruction is deferred to the end of the frame: its tween step still runs
    // Taken after the frame in which the destruction takes effect, since that frame's step may
    // still count an update and change the value.
    int updatesBefore = updates;
    float valueBefore = value;
    // Two seconds is longer than any of these tweens, so a survivor would have moved its value or
    // fired a callback by now.
    RunFrames(120);
    EXPECT_FALSE(move);
    EXPECT_FALSE(linked);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(completes, 0);
    // Losing the target is neither a completion nor a kill as far as callbacks go: the handle
    // turns false, but `OnComplete` and `OnKill` both stay quiet.
    EXPECT_EQ(kills, 0);
    EXPECT_FALSE(late);
    EXPECT_EQ(value, valueBefore);
    EXPECT_EQ(log.ErrorCount(), 0);
    // No handle to the sequence was kept, so the count is what shows that it went too.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenRuntime, ObjectsAsKeysReachTheirTweensAndResetClearsAll) {
    GameObject* go = Make("group");
    Transform* t = go->transform();
    auto move = TransformTweens::MoveX(t, 5, 1);
    float angle = 0;
    auto turn = Tweens::To([&] { return angle; }, [&](float v) { angle = v; }, 90.0f, 1).SetId(go);
    EXPECT_EQ(Tweens::Pause(go), 2);  // the transform's tween through its object, and the one tagged with it
    RunFrames(10);
    EXPECT_EQ(t->position().x, 0.0f);
    // The transform as key reaches only the tween that moves it. The one tagged with the game
    // object stays paused, so `angle` is still 0 below.
    EXPECT_EQ(Tweens::Play(t), 1);
    RunFrames(10);
    EXPECT_GT(t->position().x, 0.0f);
    EXPECT_EQ(angle, 0.0f);
    // Killing by the object finds both again, one playing and one paused.
    EXPECT_EQ(Tweens::Kill(go), 2);
    EXPECT_FALSE(turn);

    // Nothing is running after the kill, so a new tween gives the reset something to clear.
    TransformTweens::ShakePosition(t, 1, 0.5f);
    Runtime::Reset();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_FALSE(move);
}

TEST_F(TweenRuntime, BlendableTurnsOnATransformAddUp) {
    Transform* t = Make("turret")->transform();
    TransformTweens::BlendableLocalRotateBy(t, {0, 0, 90}, 0.25f);
    TransformTweens::BlendableLocalRotateBy(t, {0, 0, 90}, 0.25f);
    // 20 frames are a third of a second, past the 0.25 s both turns take.
    RunFrames(20);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 0, 180)), 0.0f, 0.05f);
}

TEST_F(TweenRuntime, TemplateTweenComponentBuildsInStartAndRestartReplaysFromTheFirstBuild) {
    GameObject* go = Make("badge");
    auto* anim = go->AddComponent<TweenAnimation>();
    anim->animationType = TweenAnimation::AnimationType::LocalMove;
    anim->endValueV3 = {2, 0, 0};
    anim->duration = 0.5f;
    anim->easeType = Ease::Linear;
    // Keeps the finished tween alive, so that `Restart` further down still has something to
    // replay.
    anim->autoKill = false;
    RunFrames(1);  // Start builds and the same frame's tween step advances it
    EXPECT_GT(go->transform()->localPosition().x, 0.0f);
    RunFrames(40);
    EXPECT_TRUE(go->transform()->localPosition() == Vector3(2, 0, 0));
    // The position returns to the start recorded by the first build at once, before another frame
    // runs. From there 15 frames are half of the 0.5 s, so x is 1 again.
    anim->Restart();
    EXPECT_TRUE(go->transform()->localPosition() == Vector3::zero());
    RunFrames(15);
    EXPECT_NEAR(go->transform()->localPosition().x, 1.0f, 1e-3f);
}

// A template naming eases and loop kinds by name and carrying a keyed curve.
constexpr const char* kBadgeTemplate = R"({
  "name": "Badge",
  "components": [
    {"$type": "TweenAnimation", "animationType": "LocalMove", "endValueV3": [0, 2, 0], "duration": 0.5,
     "easeType": "Linear", "loops": 2, "loopType": "Yoyo", "autoKill": false},
    {"$type": "TweenAnimation", "animationType": "Scale", "endValueV3": [3, 3, 3], "duration": 1,
     "useCurve": true, "easeCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 1},
                                              {"time": 1, "value": 1, "inTangent": 1}]}}
  ]
})";

TEST_F(TweenRuntime, TemplateTweenComponentsReadEaseNamesLoopKindsAndCurves) {
    GameObject* prefab = Template::FromText(kBadgeTemplate);
    // Fatal, because the next line instantiates the result.
    ASSERT_NE(prefab, nullptr);
    GameObject* badge = Object::Instantiate(prefab);
    EXPECT_EQ(log.WarningCount(), 0u);
    RunFrames(45);  // 0.75 s: on the way back of the yoyo
    Transform* t = badge->transform();
    // Each loop takes 0.5 s, so 0.75 s is the full way up to 2 and half of the way back, giving 1.
    EXPECT_NEAR(t->localPosition().y, 1.0f, 1e-2f);
    EXPECT_NEAR(t->localScale().x, 2.5f, 1e-2f);  // a straight-line curve: 1 + 2 * 0.75
}

TEST_F(TweenRuntime, MaterialPropertiesTweenUntilTheMaterialGoes) {
    auto* m = Object::New<Material>();
    // The property was not set beforehand and reads as 0, so halfway to 2 is 1.
    MaterialTweens::Float(m, "_Width", 2, 0.5f).SetEase(Ease::Linear);
    MaterialTweens::Fade(m, 0, 0.5f).SetEase(Ease::Linear);
    RunFrames(15);
    EXPECT_NEAR(m->GetFloat("_Width"), 1.0f, 1e-3f);
    EXPECT_NEAR(m->color().a, 0.5f, 1e-3f);
    // Fading may write only the alpha; the other colour channels keep their values.
    EXPECT_EQ(m->color().r, 1.0f);
    // Both tweens are halfway here, so the material goes while they still use it.
    Object::DestroyImmediate(m);
    RunFrames(30);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenRuntime, LineWidthTweensBothEndsByIdUntilTheLineGoes) {
    GameObject* laser = GameObject::Create("Laser");
    auto* line = laser->AddComponent<LineRenderer>();
    line->SetStartWidth(1);
    line->SetEndWidth(0.5f);
    RendererTweens::LineWidth(line, 0, 0, 0.3f).SetEase(Ease::Linear).SetId(laser);
    RunFrames(9);  // halfway
    EXPECT_NEAR(line->startWidth(), 0.5f, 1e-3f);
    EXPECT_NEAR(line->endWidth(), 0.25f, 1e-3f);
    // The count is 1, not 2, because a single tween drives both widths.
    EXPECT_EQ(Tweens::Kill(laser), 1);
    // This one carries no id, so it is tied to the object only through the line it changes.
    RendererTweens::LineWidth(line, 2, 2, 0.3f);
    Object::DestroyImmediate(laser);
    RunFrames(30);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
