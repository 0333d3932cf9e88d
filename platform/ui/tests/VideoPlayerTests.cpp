/*
 * Follows a video player through preparing, starting, pausing, looping and stopping by stepping
 * frames of a chosen length. SetUp subscribes to the player's three events and logs them as text
 * in `events`, so a test can check their order, their number and the playback time at which they
 * fired. A fresh start spends one frame on preparing and one on starting before time advances,
 * which is why the frame counts include two extra.
 */
#include "platform/ui/VideoPlayer.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class VideoPlayerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        player = GameObject::Create("Video_Show")->AddComponent<VideoPlayer>();
        player->prepareCompleted().Add([this](VideoPlayer*) { events.push_back("prepared"); });
        player->started().Add([this](VideoPlayer* p) { events.push_back("started@" + std::to_string(p->time())); });
        player->loopPointReached().Add(
            [this](VideoPlayer* p) { events.push_back("end@" + std::to_string(p->time())); });
    }

    VideoPlayer* player = nullptr;
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, PreparesOnTheNextFrameThenPlaysToTheEndOnGameTime) {
    player->SetClip(Object::New<VideoClip>("PlanePreview", 1.0));
    player->Play();
    EXPECT_TRUE(events.empty());  // nothing fires inside the call
    RunFrames(1, 0.25);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    RunFrames(1, 0.25);
    EXPECT_TRUE(player->isPlaying());
    // The starting frame left the time at 0, so two frames of 0.25 s give 0.5.
    RunFrames(2, 0.25);
    EXPECT_DOUBLE_EQ(player->time(), 0.5);

    player->Pause();
    RunFrames(4, 0.25);
    EXPECT_DOUBLE_EQ(player->time(), 0.5);
    EXPECT_TRUE(player->isPaused());
    player->Play();  // resumes at once, without a new start
    // Two frames cover the remaining 0.5 s; the third shows that the time stays at the clip's
    // length.
    RunFrames(3, 0.25);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 1.0);
    RunFrames(2, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "started@0.000000", "end@1.000000"}));

    player->Stop();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_DOUBLE_EQ(player->time(), 0);
}

TEST_F(VideoPlayerTest, LoopingPlayerReportsEveryPassOfTheEnd) {
    player->SetIsLooping(true);
    player->SetClip(Object::New<VideoClip>("Loop", 0.5));
    player->Play();
    // 1.25 s over a 0.5 s clip passes the end at 0.5 and 1.0 and leaves 0.25 in the third pass.
    RunFrames(2 + 5, 0.25);  // prepare, start, then 1.25 s of playback
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0.25);
    EXPECT_EQ(events.size(), 4u);  // prepared, started and two ends
}

TEST_F(VideoPlayerTest, UrlPlaysWithUnknownLengthAndMissingContentLogsOnce) {
    // With neither clip nor URL set, the warning comes from the call itself and no event follows
    // in later frames.
    player->Play();
    EXPECT_EQ(log.WarningCount(), 1u);
    RunFrames(3);
    EXPECT_TRUE(events.empty());

    player->SetSource(VideoPlayer::VideoSource::Url);
    player->SetUrl("https://example.com/preview.mp4");
    player->Play();
    RunFrames(2 + 600);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->length(), 0);
    EXPECT_EQ(events.size(), 2u);  // prepared and started, never an end
}

TEST_F(VideoPlayerTest, ShownPlayerPlaysOnAwakeAndHidingStopsIt) {
    player->SetClip(Object::New<VideoClip>("PlanePreview", 2.0));
    // Hiding and showing again makes the activation happen with a clip in place, so playback
    // begins without a call to Play.
    player->gameObject()->SetActive(false);
    player->gameObject()->SetActive(true);
    RunFrames(3, 0.25);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0.25);
    // Takes effect without another frame and, unlike a pause, rewinds to 0.
    player->gameObject()->SetActive(false);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0);
}

}  // namespace
}  // namespace engine
