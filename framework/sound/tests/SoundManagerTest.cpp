/*
 * Checks the sound manager through the audio log and its sources' state, and the vibration
 * switches through their counter. Effects are only queued when requested, so the tests run a frame
 * before counting what played. Music requests act at once, except for the asynchronous load, which
 * needs frames to finish.
 */
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrationHelper.h"
#include "platform/audio/AudioLog.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "tests/support/FrameworkTest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::AudioClip;
using engine::AudioLog;
using engine::Ref;

class SoundManagerTest : public testsupport::FrameworkTest {
protected:
    void SetUp() override {
        testsupport::FrameworkTest::SetUp();
        sound = SoundManager::GetInstance();
        hit = engine::Resources::Load<AudioClip>("Sounds/hit");
        click = engine::Resources::Load<AudioClip>("Sounds/ui_click");
        // One frame lets the new manager start up; the log is cleared afterwards so that counts
        // begin at zero.
        RunFrames(1);
        AudioLog::Clear();
    }

    SoundManager* sound = nullptr;
    Ref<AudioClip> hit;
    Ref<AudioClip> click;
};

TEST_F(SoundManagerTest, EffectsPlayOncePerFramePerSource) {
    ASSERT_TRUE(hit && click);
    EXPECT_DOUBLE_EQ(hit->length(), 0.15);
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();
    for (int i = 0; i < 10; ++i) sound->PlaySound(hit, true);
    sound->PlaySound(hit, false);
    sound->PlaySound(click, false);
    RunFrames(1);
    int frame = engine::Time::frameCount();
    // Ten requests that follow game time collapse into one play, and the request on the other
    // source adds the second.
    EXPECT_EQ(AudioLog::Count("PlayOneShot", "hit", frame), 2u);
    EXPECT_EQ(AudioLog::Count("PlayOneShot", "ui_click", frame), 1u);
    // Only hit was queued for this source; the other hit and ui_click went to the source that
    // ignores the time scale.
    EXPECT_EQ(sound->SoundSource()->activeOneShots(), 1);
    RunFrames(1);
    EXPECT_EQ(AudioLog::Count("PlayOneShot"), 3u);  // the queues were emptied
}

TEST_F(SoundManagerTest, MuteDropsWhatWasQueued) {
    sound->PlaySound(hit, true);
    sound->SetSoundMute(true);
    // Refused at the request because the mute is on, whereas hit was already queued and is dropped
    // by the mute itself.
    sound->PlaySound(click, true);
    RunFrames(1);
    sound->SetSoundMute(false);
    // Running frames after the unmute shows that neither effect was merely postponed.
    RunFrames(2);
    EXPECT_EQ(AudioLog::Count("PlayOneShot"), 0u);
    sound->PlaySound(click, true);
    RunFrames(1);
    EXPECT_EQ(AudioLog::Count("PlayOneShot", "ui_click"), 1u);
}

TEST_F(SoundManagerTest, MusicIsNotRestartedAndAMissingClipChangesNothing) {
    sound->PlayMusicFromResources("Sounds/Music/bgm_menu", true);
    RunFrames(30);
    double played = sound->MusicSource()->time();
    EXPECT_GT(played, 0.4);
    // The clip is already set, so neither the position nor the loop flag changes, although false
    // is passed here.
    sound->PlayMusicFromResources("Sounds/Music/bgm_menu", false);
    EXPECT_TRUE(sound->MusicSource()->loop());
    EXPECT_DOUBLE_EQ(sound->MusicSource()->time(), played);
    sound->PlayMusicFromResources("Sounds/Music/missing", true);
    EXPECT_EQ(sound->MusicSource()->clip()->name(), "bgm_menu");
    EXPECT_TRUE(sound->MusicSource()->isPlaying());
    // One Play in the log covers all three requests: the repeat and the missing clip started
    // nothing.
    EXPECT_EQ(AudioLog::Count("Play"), 1u);

    sound->SetMusicMute(true);
    // Muting disables the source and leaves its volume alone, so the volume can still be set and
    // read while muted.
    EXPECT_FALSE(sound->MusicSource()->enabled());
    sound->SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(sound->GetMusicVolume(), 0.25f);
    sound->SetSoundVolume(0.5f);
    // Read from the second effect source to show that one call sets both.
    EXPECT_FLOAT_EQ(sound->SoundSourceNoTimeScale()->volume(), 0.5f);
}

TEST_F(SoundManagerTest, MusicLoadsAsynchronously) {
    sound->StartCoroutine(sound->PlayMusicAsyncFormResources("Sounds/Music/bgm_battle", true));
    // The load has not finished when StartCoroutine returns, so nothing plays until later frames
    // run.
    EXPECT_FALSE(sound->MusicSource()->isPlaying());
    RunUntil([&] { return sound->MusicSource()->isPlaying(); }, 10);
    EXPECT_EQ(sound->MusicSource()->clip()->name(), "bgm_battle");
}

class VibrationHelperTest : public testsupport::FrameworkTest {};

TEST_F(VibrationHelperTest, NothingPlaysAfterStartUp) {
    // Counted, because both switches are on before GlobleInit runs.
    VibrationHelper::VibrationByType(HapticTypes::LightImpact);
    EXPECT_EQ(VibrationHelper::PlayedCount(), 1);
    // Must exist before GlobleInit, whose log line it captures.
    engine::LogCapture log;
    VibrationHelper::GlobleInit();
    EXPECT_TRUE(log.Contains("AndroidHasAmplitudeControl = False"));
    VibrationHelper::VibrationByType(HapticTypes::HeavyImpact);
    VibrationHelper::VibrationAdvance("", {10, 20}, {255, 0}, -1, {}, {}, {}, -1);
    EXPECT_EQ(VibrationHelper::PlayedCount(), 1);
}

}  // namespace
}  // namespace game
