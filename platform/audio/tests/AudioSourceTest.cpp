/*
 * Drives one source with a 1 s clip through engine frames and checks its position, its flags and
 * the calls it leaves in the audio log. Frames last 1/60 s by default, so the frame counts stand
 * for exact playing times. The last test fills the log well past its bound to check what is kept
 * and that its memory stays put.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace engine {
namespace {

class AudioSourceTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        clip = Object::New<AudioClip>("beep", 1.0);
        source = Make("Speaker")->AddComponent<AudioSource>();
        source->SetClip(clip);
    }
    Ref<AudioClip> clip;
    Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, PlaysOnRealTimeTimesPitchAndStopsAtTheEnd) {
    Time::SetTimeScale(0);  // game time frozen: audio still runs
    source->SetPitch(2);
    source->Play();
    // At pitch 2 a frame moves the clip by 1/30 s: 29 frames reach about 0.967, and the thirtieth
    // reaches the end.
    RunFrames(29);
    EXPECT_TRUE(source->isPlaying());
    RunFrames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioLog::Count("End", "beep"), 1u);
}

TEST_F(AudioSourceTest, LoopsPausesAndRefusesWhenDisabled) {
    source->SetLoop(true);
    source->Play();
    RunFrames(90);
    EXPECT_TRUE(source->isPlaying());
    // Ninety frames are 1.5 s, one full loop and half of the next.
    EXPECT_NEAR(source->time(), 0.5, 1e-6);
    source->Pause();
    RunFrames(10);
    EXPECT_NEAR(source->time(), 0.5, 1e-6);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());

    source->SetEnabled(false);
    source->PlayOneShot(clip);
    // The refusal happens before the call is recorded, so it leaves one warning and no log entry.
    EXPECT_EQ(AudioLog::Count("PlayOneShot"), 0u);
    EXPECT_EQ(log.WarningCount(), 1u);
}

TEST_F(AudioSourceTest, OneShotsAreRecordedWithTheirFrameAndExpire) {
    RunFrames(2);
    source->PlayOneShot(clip);
    source->PlayOneShot(clip);
    int frame = Time::frameCount();
    EXPECT_EQ(AudioLog::Count("PlayOneShot", "beep", frame), 2u);
    EXPECT_EQ(AudioLog::Calls().back().frame, frame);
    EXPECT_EQ(source->activeOneShots(), 2);
    // Sixty frames use up the 1 s one-shots; the extra frame keeps the check off the exact
    // boundary.
    RunFrames(61);
    EXPECT_EQ(source->activeOneShots(), 0);
    AudioListener::SetVolume(0.5f);
    source->SetVolume(0.5f);
    // Source and listener volumes multiply: 0.5 × 0.5.
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.25f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.0f);
}

// A session that plays a sound every frame keeps the latest calls in a log that stops growing.
TEST_F(AudioSourceTest, TheLogKeepsTheLatestCallsWithinItsBound) {
    // Three times the bound makes the log drop its oldest half several times over, not just once.
    for (std::size_t i = 0; i < 3 * AudioLog::kKept; ++i) {
        source->PlayOneShot(clip);
        RunFrames(1);
    }
    const std::vector<AudioCall>& calls = AudioLog::Calls();
    ASSERT_LE(calls.size(), AudioLog::kKept);
    EXPECT_GE(calls.size(), AudioLog::kKept / 2);
    // A frame ran after the last call, so that call is stamped one frame earlier than the present
    // one.
    EXPECT_EQ(calls.back().frame, Time::frameCount() - 1);
    EXPECT_EQ(calls.back().call, "PlayOneShot");
    const std::size_t capacity = calls.capacity();
    for (std::size_t i = 0; i < AudioLog::kKept; ++i) source->PlayOneShot(clip);
    // The oldest half is erased in place, so another full round of calls must not make the vector
    // allocate again.
    EXPECT_EQ(AudioLog::Calls().capacity(), capacity);
    // The last kKept calls were all made now, so what is kept is theirs.
    EXPECT_EQ(AudioLog::Count("PlayOneShot", "beep", Time::frameCount()), AudioLog::Calls().size());
}

}  // namespace
}  // namespace engine
