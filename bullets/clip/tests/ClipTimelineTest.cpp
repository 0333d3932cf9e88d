#include "bullets/clip/ClipAnimation.h"
#include "bullets/clip/ClipAnimationChangeActionBehaviour.h"
#include "bullets/clip/ClipAnimationChangeActionMixBehaviour.h"
#include "bullets/clip/tests/ClipTestData.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/engine/Resources.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayableDirector;
using game::ClipAnimation;

// The packaged timeline: an eCircle clip of action 0 over 1.0 .. 2.5 s fading out from 2.0, an eHold clip
// of action 1 (sequence 2) over 2.0 .. 4.0 s fading in until 2.5, and a mirror clip over the whole 4 s.
class ClipTimelineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        engine::GameObject* g = Make("Cutscene");
        clip = g->AddComponent<ClipAnimation>();
        clip->SetClipAnimationDataAsset_(cliptest::AssetOf(game::ClipWriter::Write(cliptest::SmallClip())));
        director = g->AddComponent<PlayableDirector>();
        director->playOnAwake = false;
        director->timeUpdateMode = PlayableDirector::DirectorUpdateMode::Manual;
        director->extrapolationMode = PlayableDirector::DirectorWrapMode::Loop;
        director->SetPlayableAsset(engine::Resources::Load<engine::TimelineAsset>("Clips/SampleTimeline"));
        for (const auto& output : director->outputs()) director->SetGenericBinding(output.sourceObject, clip);
        director->Play();
    }

    void At(double t) {
        director->SetTime(t);
        director->Evaluate();
    }

    ClipAnimation* clip = nullptr;
    PlayableDirector* director = nullptr;
};

TEST_F(ClipTimelineTest, FullWeightClipDrivesThePlayer) {
    struct Case {
        double time;
        int action;
        int sequence;
        int playType;
    };
    const Case cases[] = {
        {0.5, -1, -1, 0},                     // no clip: own playback
        {1.5, 0, 29, 0},                      // 0.5 s of 60 fps frames through the inexact reciprocal
        {1.6, 0, 36, 0},  {2.25, -1, -1, 0},  // both clips blending: own playback
        {3.0, 1, 2, 2},                       // held sequence
    };
    for (const Case& c : cases) {
        At(c.time);
        EXPECT_EQ(clip->OverrideActionID_, c.action) << c.time;
        EXPECT_EQ(clip->OverrideSequenceID_, c.sequence) << c.time;
        EXPECT_EQ(clip->OverridePlayType_, c.playType) << c.time;
    }
    EXPECT_EQ(log.ErrorCount() + log.WarningCount(), 0u) << log.Text();
}

TEST_F(ClipTimelineTest, LoopedTimeIsRepeatedIntoTheDuration) {
    // Played on: the director wraps at 4 s.
    At(0);
    director->Advance(9.5);
    EXPECT_EQ(clip->OverrideSequenceID_, 29);

    // A mixer handed an unwrapped time repeats it into the duration itself; a rate below 1 shows the start.
    game::ClipAnimationChangeActionMixBehaviour mixer;
    mixer.TimeLineFpsRate_ = 60;
    mixer.TotalDuration_ = 4;
    mixer.ClipStartEndTimeList_ = {1.0f, 2.5f};
    auto settings = std::make_shared<game::ClipAnimationChangeActionBehaviour>();
    engine::Playable input(director, settings);
    engine::Playable mix(director, nullptr);
    mix.Internal_AddInput(&input);
    mix.Internal_SetWeight(0, 1);
    mix.Internal_SetTime(9.5);
    mixer.PreviewEditModePose(mix, *clip);
    EXPECT_EQ(clip->OverrideSequenceID_, 29);
    mixer.TimeLineFpsRate_ = 0;
    mixer.PreviewEditModePose(mix, *clip);
    EXPECT_EQ(clip->OverrideSequenceID_, 0);
    // A clip time list too short for the clip: nothing changes.
    mixer.ClipStartEndTimeList_ = {1.0f};
    clip->DisableOverrideActionData();
    mixer.PreviewEditModePose(mix, *clip);
    EXPECT_EQ(clip->OverrideSequenceID_, -1);
}

TEST_F(ClipTimelineTest, OwnPlaybackRunsBelowFullWeight) {
    At(2.25);
    clip->PlayAction(0, ClipAnimation::PlayType::eCircle, false);
    RunFrames(2);
    EXPECT_EQ(clip->GetCurrentSequenceID(), 1);
    At(3.0);
    RunFrames(4);
    EXPECT_EQ(clip->GetCurrentSequenceID(), 1);  // frozen under the override
}

TEST_F(ClipTimelineTest, MirrorForcedWhilePlayingAndRestoredAtStop) {
    At(0.5);
    EXPECT_TRUE(clip->UseOverrideFlip_);
    EXPECT_TRUE(clip->GetOverrideFlipY());
    RunFrames(1);
    EXPECT_LE(clip->mesh()->vertices()[1].x, 0.0f);  // mirrored: the right edge is at or left of 0
    director->Stop();
    EXPECT_FALSE(clip->UseOverrideFlip_);
    clip->PlayAction(0, ClipAnimation::PlayType::eHold, false);
    RunFrames(1);
    EXPECT_GT(clip->mesh()->vertices()[1].x, 0.0f);
}

TEST_F(ClipTimelineTest, TrackBoundToSomethingElseDoesNothing) {
    for (const auto& output : director->outputs()) director->SetGenericBinding(output.sourceObject, director);
    At(1.5);
    EXPECT_EQ(clip->OverrideActionID_, -1);
    EXPECT_FALSE(clip->UseOverrideFlip_);
}

}  // namespace
