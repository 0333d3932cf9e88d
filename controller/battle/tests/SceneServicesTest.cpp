/*
 * Checks how GameManager looks up scene objects and timelines by name and what it does when it
 * plays them. The tests register components, call the manager, step frames by hand and then
 * compare the recorded director calls, the audio source or the log. A manual timeline depends on
 * the manager for each step, while a timeline that is not manual gets only its Play call. Most
 * tests use a fake director that writes down its calls; the last one runs the engine's own
 * PlayableDirector through DirectorTimeline, so that the adapter is covered too.
 */
#include "controller/GameManager.h"
#include "controller/links/ChangeResolutionByCheckFPSLink.h"
#include "controller/links/DirectorTimeline.h"
#include "framework/sound/SoundManager.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/TempResRoot.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testsupport::Calls;
using testsupport::FakeTimelineDirector;

using SceneServicesTest = testsupport::ControllerTest;

TEST_F(SceneServicesTest, ALaterRegistrationUnderATakenNameReplacesTheFirst) {
    engine::GameObject* first = Make("First");
    engine::GameObject* second = Make("Second");
    second->AddComponent<engine::AudioSource>();
    gm->RegisterGameObject("MainAudioSource", first);
    gm->RegisterGameObject("MainAudioSource", second);
    gm->RegisterGameObject("Ignored", nullptr);
    EXPECT_EQ(gm->GetRegisterGameObject("MainAudioSource"), second);
    // The reverse map from object to name must drop the replaced object. If it stayed,
    // unregistering the first object later would find the name and remove the entry that now
    // belongs to the second.
    EXPECT_EQ(gm->mRegisterGameObjectSaverFinder_.count(first), 0u);
    // The typed overload returns a component of the registered object, so it gives null both for
    // an unknown name and for an object without that component.
    EXPECT_NE(gm->GetRegisterGameObject<engine::AudioSource>("MainAudioSource"), nullptr);
    EXPECT_EQ(gm->GetRegisterGameObject<engine::AudioSource>("Nothing"), nullptr);
    EXPECT_EQ(gm->GetRegisterGameObject("Ignored"), nullptr);

    gm->UnregisterGameObject(first);  // no longer known: nothing happens
    EXPECT_EQ(gm->GetRegisterGameObject("MainAudioSource"), second);
    gm->UnregisterGameObject(second);
    EXPECT_EQ(gm->GetRegisterGameObject("MainAudioSource"), nullptr);
    EXPECT_TRUE(gm->mRegisterGameObjectSaverFinder_.empty());
}

// Timelines follow the opposite rule to game objects: a taken name keeps its first holder, and a
// null registration leaves the name free. A scene that wants to swap a timeline has to unregister
// the name first.
TEST_F(SceneServicesTest, TheFirstTimelineOfANameWinsUntilItIsUnregistered) {
    auto* first = Make("A")->AddComponent<FakeTimelineDirector>();
    auto* second = Make("B")->AddComponent<FakeTimelineDirector>();
    gm->RegisterTimeLinePlayer("PlayerEnter", first);
    gm->RegisterTimeLinePlayer("PlayerEnter", second);
    gm->RegisterTimeLinePlayer("Angel", nullptr);
    EXPECT_EQ(gm->GetTimeLinePlayerByName("PlayerEnter"), first);
    EXPECT_EQ(gm->GetTimeLinePlayerByName("Angel"), nullptr);
    gm->UnRegisterTimeLinePlayer("PlayerEnter");
    gm->RegisterTimeLinePlayer("PlayerEnter", second);
    EXPECT_EQ(gm->GetTimeLinePlayerByName("PlayerEnter"), second);
}

TEST_F(SceneServicesTest, PlayingATimelineStopsTheFrameRateCheckerAndSetsTheMainAudioByTheMuteFlag) {
    auto* source = Make("Audio")->AddComponent<engine::AudioSource>();
    gm->RegisterGameObject("MainAudioSource", source->gameObject());
    SoundManager::GetInstance()->SetSoundMute(true);
    // The mute flag is applied to the main audio source even though no timeline has this name. The
    // frame rate checker is left running, because it is switched off only when a timeline really
    // plays.
    gm->PlayTimeLine("NotRegistered");
    EXPECT_FALSE(source->enabled());
    EXPECT_TRUE(ChangeResolutionByCheckFPSLink::mCheckActived_);

    auto* director = Make("Enter")->AddComponent<FakeTimelineDirector>();
    gm->RegisterTimeLinePlayer("PlayerEnter", director);
    SoundManager::GetInstance()->SetSoundMute(false);
    gm->PlayTimeLine("PlayerEnter");
    EXPECT_TRUE(source->enabled());
    EXPECT_FALSE(ChangeResolutionByCheckFPSLink::mCheckActived_);
    EXPECT_EQ(director->calls, Calls{"Play()"});
    RunFrames(3);
    EXPECT_EQ(director->calls.size(), 1u);  // the engine steps a timeline that is not manual
}

TEST_F(SceneServicesTest, AManualTimelineIsSteppedByScaledTimeAndStandsStillWhilePaused) {
    auto* director = Make("Devil")->AddComponent<FakeTimelineDirector>();
    director->manual = true;
    // At half speed a frame of 1/60 s advances the timeline by 1/120 s, about 0.0083, so six steps
    // reach 0.05. The director is then stopped, and the remaining four of the ten frames add no
    // call.
    director->duration = 0.05;
    gm->RegisterTimeLinePlayer("Devil", director);
    // The pause is set before the timeline starts. Play() still reaches the director, as the call
    // list below shows, but no Evaluate follows until the pause is lifted.
    gm->PauseOrResumeTimeLine(true);
    EXPECT_TRUE(log.Contains("=======PauseOrResumeTimeLine-True"));
    gm->PlayTimeLine("Devil");
    RunFrames(3);
    EXPECT_EQ(director->time, 0.0);
    gm->PauseOrResumeTimeLine(false);
    engine::Time::SetTimeScale(0.5);
    RunFrames(10);
    EXPECT_EQ(director->calls, (Calls{"Play()", "Evaluate(0.008)", "Evaluate(0.017)", "Evaluate(0.025)",
                                      "Evaluate(0.033)", "Evaluate(0.042)", "Evaluate(0.050)", "Stop()"}));
}

TEST_F(SceneServicesTest, ATimelinesEndActionRunsWhenItStopsOrAtOnceWhenTheSceneHasNone) {
    int ends = 0;
    gm->SetTimeLineEndAction("Angel", [&] { ++ends; });
    gm->PlayTimeLine("Angel");
    gm->PlayTimeLine("Angel");
    // The end action stays set after it has run. Both plays find no timeline and run it at once,
    // so a caller that waits for the end is not left hanging.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(log.Count("no timeline \"Angel\""), 1u);  // logged once per name

    auto* angel = Make("Angel")->AddComponent<FakeTimelineDirector>();
    angel->manual = true;
    angel->duration = 0.05;
    gm->RegisterTimeLinePlayer("Angel", angel);
    gm->PlayTimeLine("Angel");
    // Two frames reach 0.033 s of 0.05, so the action has not run again. The third frame gets to
    // the end, and the frames after it must not run the action twice.
    RunFrames(2);
    EXPECT_EQ(ends, 2);
    RunFrames(3);
    EXPECT_FALSE(angel->playing);
    EXPECT_EQ(ends, 3);

    gm->PlayTimeLine("Angel");  // a timeline gone while it plays ends too
    engine::Object::DestroyImmediate(angel);
    RunFrames(1);
    EXPECT_EQ(ends, 4);

    // A null action clears the earlier one. The timeline is gone by now, so this play takes the
    // path that would otherwise run the action at once.
    gm->SetTimeLineEndAction("Angel", nullptr);
    gm->PlayTimeLine("Angel");
    EXPECT_EQ(ends, 4);
}

TEST_F(SceneServicesTest, EndlessMusicStartsOnceForTheSamePath) {
    gm->mEndlessBatlleMusicPath_ = "Sounds/Music/bgm_battle";
    gm->PlayBGMInEndlessMode(false);
    engine::AudioSource* music = SoundManager::GetInstance()->MusicSource();
    ASSERT_TRUE(music->clip());
    EXPECT_EQ(gm->LastBattleMusicPath, "Sounds/Music/bgm_battle");
    // The clip is swapped by hand as a marker. Had the second call started the same path again,
    // the clip would be bgm_battle and not bgm_menu.
    music->SetClip(engine::Resources::Load<engine::AudioClip>("Sounds/Music/bgm_menu"));
    gm->PlayBGMInEndlessMode(false);
    EXPECT_EQ(music->clip()->name(), "bgm_menu");
    gm->PlayBGMInEndlessMode(true);  // no boss music set
    EXPECT_EQ(gm->LastBattleMusicPath, "Sounds/Music/bgm_battle");
}

TEST_F(SceneServicesTest, StartUpLoadsTheTwoStageMaterials) {
    // No frame is run before the asserts, so both materials must be set by the time StartCoroutine
    // returns.
    gm->StartCoroutine(gm->BeforeStartGame_LoadProtoTypeObject());
    ASSERT_TRUE(gm->MStageOutlineMat_);
    ASSERT_TRUE(gm->MStageMat_);
    EXPECT_EQ(gm->MStageMat_->shader(), "Custom/StageModel");
    EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();
}

TEST_F(SceneServicesTest, TheEnginesDirectorPlaysARegisteredTimelineStepByStepInManualMode) {
    testsupport::TempResRoot res;
    res.Write("Timelines/Enter.json",
              R"({"$type": "TimelineAsset", "fixedDuration": 0.05, "durationMode": "FixedLength"})");
    engine::GameObject* holder = Make("PlayerEnter");
    auto* director = holder->AddComponent<engine::PlayableDirector>();
    // Without this the director could start on its own, and the test could not tell that
    // PlayTimeLine started it.
    director->playOnAwake = false;
    director->timeUpdateMode = engine::PlayableDirector::DirectorUpdateMode::Manual;
    director->SetPlayableAsset(engine::Resources::Load<engine::TimelineAsset>("Timelines/Enter"));
    // The adapter sits on the same object as the director and reads duration and update mode from
    // it, which is why the asset is set beforehand.
    auto* timeline = holder->AddComponent<DirectorTimeline>();
    gm->RegisterTimeLinePlayer("PlayerEnter", timeline);
    EXPECT_DOUBLE_EQ(timeline->GetDuration(), 0.05);
    EXPECT_TRUE(timeline->IsManualUpdate());

    gm->PlayTimeLine("PlayerEnter");
    EXPECT_EQ(director->state(), engine::PlayableDirector::PlayState::Playing);
    // Two frames give 2/60 s, about 0.033, still short of 0.05. Three more would pass the end, so
    // the director is stopped on the way.
    RunFrames(2);
    EXPECT_NEAR(director->time(), 2.0 / 60.0, 1e-9);
    EXPECT_TRUE(timeline->IsPlaying());
    RunFrames(3);
    EXPECT_EQ(director->state(), engine::PlayableDirector::PlayState::Paused);  // stopped at its end
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();

    // Only the director component is destroyed; the adapter lives on and must cope with its loss,
    // giving a duration of 0 and no manual mode.
    engine::Object::DestroyImmediate(director);  // a timeline without a director does nothing
    timeline->Play();
    EXPECT_EQ(timeline->GetDuration(), 0.0);
    EXPECT_FALSE(timeline->IsManualUpdate());
}

}  // namespace
}  // namespace game
