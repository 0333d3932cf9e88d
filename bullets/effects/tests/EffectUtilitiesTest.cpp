/*
 * Runs the small effect helpers inside the test engine and checks what they leave on real
 * components. Objects are built and configured first, then frames are run so that Start and Update
 * do their work. The skeleton and timeline helpers are static and are called directly, without
 * frames. Tests that need assets write them as JSON into a temporary resource root and load them
 * by path.
 */
#include "bullets/effects/AnimatorHelper.h"
#include "bullets/effects/PlayableDirectorControl.h"
#include "bullets/effects/RandomYRotation.h"
#include "bullets/effects/RendererShaderPropertyRandomControl.h"
#include "bullets/effects/SkeloExtension.h"
#include "bullets/effects/TimelineUtil.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempResRoot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class EffectUtilitiesTest : public testsupport::EngineTest {};

TEST_F(EffectUtilitiesTest, RandomYRotationStaysBelow360) {
    // A fixed seed keeps the 2000 draws the same from run to run.
    engine::Random::InitState(3);
    auto* r = Make("Spin")->AddComponent<game::RandomYRotation>();
    int highest = 0;
    for (int i = 0; i < 2000; ++i) {
        // Switching off and on is what triggers OnEnable, so each round makes one new draw.
        r->gameObject()->SetActive(false);
        r->gameObject()->SetActive(true);
        const engine::Vector3 e = r->transform()->localEulerAngles();
        const int y = static_cast<int>(std::lround(e.y)) % 360;
        EXPECT_NEAR(e.x, 0, 1e-3);
        // Checked on the unfolded angle, since the remainder taken above would turn a 360 into 0
        // and hide it.
        EXPECT_LT(std::lround(e.y), 360);
        highest = std::max(highest, y);
    }
    EXPECT_GE(highest, 350);  // the whole range is used
}

TEST_F(EffectUtilitiesTest, ShaderValueChangesEachPeriod) {
    engine::GameObject* g = Make("Glow");
    auto* renderer = g->AddComponent<engine::MeshRenderer>();
    auto* c = g->AddComponent<game::RendererShaderPropertyRandomControl>();
    // The fields can still be set after AddComponent, because Start reads them only when the first
    // frame runs.
    c->mPropertyName_ = "_Frame";
    c->mMaxVal_ = 4;
    c->mChangeTime_ = 0;
    RunFrames(1);
    EXPECT_TRUE(renderer->HasPropertyBlock());  // period 0: a value every frame

    // The control is added before its renderer here, which works because the renderer is looked up
    // in Start and not on creation.
    auto* slow = Make("Slow")->AddComponent<game::RendererShaderPropertyRandomControl>();
    auto* slowRenderer = slow->gameObject()->AddComponent<engine::MeshRenderer>();
    slow->mPropertyName_ = "_Frame";
    // Each Update takes off about 0.0167, so the timer runs 0.033, 0.017, about 0. Those three
    // calls return early, and the fourth finds the timer used up and writes the block.
    slow->mChangeTime_ = 0.05f;
    RunFrames(3);  // 0.05 s is not yet used up after three 1/60 s frames ...
    EXPECT_FALSE(slowRenderer->HasPropertyBlock());
    RunFrames(1);  // ... and is in the next
    ASSERT_TRUE(slowRenderer->HasPropertyBlock());
    engine::MaterialPropertyBlock block;
    slowRenderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat(engine::Shader::PropertyToID("_Frame")), 0.0f);  // mMaxVal_ 1: always 0
}

TEST_F(EffectUtilitiesTest, DirectorControlPlaysAtOnceOrLater) {
    testsupport::TempResRoot res;
    res.Write("Timelines/Short.json", R"({"$type": "TimelineAsset", "durationMode": "FixedLength",
        "fixedDuration": 5, "tracks": []})");
    auto timeline = engine::Resources::Load<engine::TimelineAsset>("Timelines/Short");
    auto* now = Make("Now")->AddComponent<engine::PlayableDirector>();
    // Keeps the director from starting by itself, so a counted play can only come from the
    // control.
    now->playOnAwake = false;
    now->SetPlayableAsset(timeline);
    // mUseCustomPD_ stays false, so the control finds the director on its own object.
    now->gameObject()->AddComponent<game::PlayableDirectorControl>();
    auto* later = Make("Later")->AddComponent<engine::PlayableDirector>();
    later->playOnAwake = false;
    later->SetPlayableAsset(timeline);
    later->gameObject()->AddComponent<game::PlayableDirectorControl>()->mDelayTime_ = 0.5f;
    // An object without a director: Start must return quietly, which the error count at the end
    // confirms.
    Make("None")->AddComponent<game::PlayableDirectorControl>();
    int nowPlays = 0;
    int laterPlays = 0;
    // Subscribed before the first frame, because the undelayed control plays during it and the
    // event would be missed.
    auto a = now->played.Subscribe([&](engine::PlayableDirector*) { ++nowPlays; });
    auto b = later->played.Subscribe([&](engine::PlayableDirector*) { ++laterPlays; });
    RunFrames(1);
    EXPECT_EQ(nowPlays, 1);
    EXPECT_EQ(laterPlays, 0);
    // Outlasts the 0.5 s delay. The count must be exactly 1, so the sequence may not fire twice.
    RunSeconds(0.6);
    EXPECT_EQ(laterPlays, 1);
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(EffectUtilitiesTest, AnimatorEventsByParameterType) {
    testsupport::TempResRoot res;
    res.Write("Anim/Die.json", R"({"$type": "AnimationClip", "length": 1.5})");
    res.Write("Anim/Idle.json", R"({"$type": "AnimationClip", "length": 2})");
    res.Write("Anim/Ctrl.json", R"({"$type": "RuntimeAnimatorController", "layers": [{"name": "Base",
        "defaultState": "Idle", "states": [{"name": "Idle", "clip": {"$asset": "Anim/Idle"}},
                                           {"name": "Die", "clip": {"$asset": "Anim/Die"}}]}]})");
    engine::GameObject* root = Make("Root");
    auto controller = engine::Resources::Load<engine::RuntimeAnimatorController>("Anim/Ctrl");
    // Both animators use the same controller and so the same Die clip, which is where the events
    // are added.
    Make("Child", root->transform())->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
    engine::GameObject* hidden = Make("Hidden", root->transform());
    hidden->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
    hidden->SetActive(false);  // skipped

    // An end event lands at the clip's length, here 1.5, and its number 5 is expected both as the
    // integer and as the text "5".
    game::AnimatorHelper::FindAndAddStateEndEvent(*root, "OnDie", 5, "Die", false);
    auto die = engine::Resources::Load<engine::AnimationClip>("Anim/Die");
    ASSERT_EQ(die->events().size(), 1u);
    EXPECT_EQ(die->events()[0].stringParameter, "5");
    EXPECT_EQ(die->events()[0].intParameter, 5);
    EXPECT_FLOAT_EQ(die->events()[0].time, 1.5f);
    // Looks events up by name, because the clip gathers several and their order is not part of the
    // test. An unknown name gives a default event.
    const auto named = [&](const char* function) {
        for (const auto& e : die->events())
            if (e.functionName == function) return e;
        return engine::AnimationEvent{};
    };
    // Unlike the end event, the start event carries its number only as the integer and leaves the
    // text empty.
    game::AnimatorHelper::FindAndAddStateStartEvent(*root, "OnDieStart", 5, "Die", false);
    EXPECT_EQ(named("OnDieStart").stringParameter, "");
    EXPECT_EQ(named("OnDieStart").intParameter, 5);
    // The empty state name stands for all states, so Idle gets an event too. The last argument
    // puts the clip's name in place of "x".
    game::AnimatorHelper::FindAndAddEvent(*root, "OnAny", std::string("x"), 0.5f, "", true);
    EXPECT_EQ(named("OnAny").stringParameter, "Die");  // the clip's name
    auto idle = engine::Resources::Load<engine::AnimationClip>("Anim/Idle");
    // Exactly one: the two earlier calls named Die and must not have touched Idle.
    EXPECT_EQ(idle->events().size(), 1u);
}

TEST_F(EffectUtilitiesTest, SkeletonCopiedBetweenWorldAndUi) {
    testsupport::TempResRoot res;
    res.Write("Spine/Boss.json", R"({"$type": "SkeletonDataAsset", "animations": [{"name": "idle", "duration": 1},
        {"name": "attack", "duration": 0.5}], "skins": ["default", "gold"]})");
    auto data = engine::Resources::Load<engine::SkeletonDataAsset>("Spine/Boss");
    auto* world = Make("World")->AddComponent<engine::SkeletonAnimation>();
    world->skeletonDataAsset = data;
    // The skeleton and animation state used in the next lines exist only after this.
    world->Initialize(true);
    world->skeleton()->SetSkin("gold");
    // Started without looping; the copy takes over the name but will loop it.
    world->animationState()->SetAnimation(0, "attack", false);
    auto* ui = Make("Ui")->AddComponent<engine::SkeletonGraphic>();
    // The UI renderer has not been initialised by the test: the copy does that itself.
    game::SkeloExtension::CopyDataFrom(*ui, *world);
    EXPECT_EQ(ui->skeletonDataAsset.get(), data.get());
    EXPECT_EQ(ui->skeleton()->skin(), "gold");
    EXPECT_EQ(ui->startingAnimation, "attack");
    ASSERT_NE(ui->animationState()->GetCurrent(0), nullptr);
    EXPECT_EQ(ui->animationState()->GetCurrent(0)->animationName(), "attack");

    // The return trip starts from the copied UI renderer, so skin and animation have to survive
    // two copies.
    auto* back = Make("Back")->AddComponent<engine::SkeletonAnimation>();
    game::SkeloExtension::CopyDataFrom(*back, *ui);
    EXPECT_EQ(back->skeleton()->skin(), "gold");
    EXPECT_EQ(back->animationState()->GetCurrent(0)->animationName(), "attack");
    // The copy towards the world renderer sets only the running animation and leaves this field
    // alone.
    EXPECT_TRUE(back->startingAnimation.empty());
}

TEST_F(EffectUtilitiesTest, TimelineToolsBuildTracksAndClips) {
    auto* timeline = engine::DataAsset::CreateInstance<engine::TimelineAsset>();
    auto* group = game::TimelineUtil::CreateTrackAsset<engine::AnimationTrack>(*timeline, "Group");
    game::TimelineUtil::CreateTrackAsset<engine::AnimationTrack>(*timeline, "Last");
    // Given a parent, the track goes right behind it and not at the end: Group, Last becomes
    // Group, Child, Last, which puts Child at index 1.
    auto* child = game::TimelineUtil::CreateTrackAsset<engine::AnimationTrack>(*timeline, "Child", group);
    ASSERT_EQ(timeline->tracks.size(), 3u);
    EXPECT_EQ(timeline->tracks[1].get(), child);
    // Refers to the clip inside the child's own list, so no further clip is added while it is in
    // use.
    const engine::TimelineClip& recorded = game::TimelineUtil::CreateRecordableClip(*child);
    EXPECT_EQ(recorded.displayName, "Recorded");
    // The clip holds its asset as the base type, and the cast also proves that an animation asset
    // was made.
    auto* asset = dynamic_cast<engine::AnimationPlayableAsset*>(recorded.asset.get());
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->clip->name(), "Track Parameters");
    // Two keys, value 0 at time 0 and value 2 at time 1. Evaluating at the last key must give that
    // key's value.
    const engine::AnimationCurve curve = game::TimelineUtil::CreateAnimationCurve({{0, 0}, {1, 2}});
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 2);
}

}  // namespace
