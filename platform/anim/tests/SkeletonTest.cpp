/*
 * Checks skeleton data loading, the animation state's event timing and the component that drives
 * it, against a small boss asset written to a temporary resource root. The fixture loads the asset
 * and clears the log, then a test builds a state from it, records its events as strings and moves
 * it with hand-made steps. The clock and the event list belong to the fixture, so Record has to
 * come before the first SetAnimation whose start event is expected. Only the component test runs
 * engine frames instead of stepping the state itself.
 */
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempResRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class SkeletonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // Four entries go in and three come out: the last has an empty name and is dropped during
        // the load.
        res.Write("Skelo/Boss.json", R"({"$type": "SkeletonDataAsset", "skins": ["gold"],
            "animations": [{"name": "idle", "duration": 1.0}, {"name": "attack", "duration": 0.5},
                           {"name": "die", "duration": 0.8}, {"name": "", "duration": 1}]})");
        data = Resources::Load<SkeletonDataAsset>("Skelo/Boss");
        // The dropped entry must not count in the tests that compare exact error totals, so the
        // log is emptied after the load.
        log.Clear();
    }
    // "<event> <animation> @<state seconds>" for every state event.
    void Record(AnimationState& state) {
        // Builds one handler per event kind. The outer lambda binds the label and the inner one
        // reads the clock when the event fires, not when it was subscribed.
        auto add = [this](const char* what) {
            return [this, what](TrackEntry* e) {
                events.push_back(std::string(what) + " " + e->animationName() + " @" + Now());
            };
        };
        // The subscriptions are kept in the fixture, so the handlers stay attached after Record
        // returns. The events vector they write to is declared before them and is therefore
        // destroyed after them.
        subs.push_back(state.Start.Subscribe(add("start")));
        subs.push_back(state.Complete.Subscribe(add("complete")));
        subs.push_back(state.End.Subscribe(add("end")));
    }
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    std::string Now() const { return std::to_string(static_cast<int>(clock * 100 + 0.5)); }
    // Moves the state in fixed steps of dt. The clock goes forward before the update, so an event
    // raised inside the update is stamped with the time at the end of its step. The 1e-9 margin
    // stops rounding in t from adding a step: 0.6 s at 0.05 must give 12 updates, not 13.
    void Step(AnimationState& state, double seconds, double dt = 0.125) {
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            clock += dt;
            state.Update(dt);
        }
    }

    testsupport::TempResRoot res;
    Ref<SkeletonDataAsset> data;
    std::vector<std::string> events;
    std::vector<Subscription> subs;
    // Unscaled seconds stepped so far. Now() prints it in rounded hundredths, so 2.5 s reads
    // "@250".
    double clock = 0;
};

TEST_F(SkeletonTest, DamagedEntriesAreLeftOutWithOneLineEach) {
    res.Write("Skelo/Bad.json", R"({"$type": "SkeletonDataAsset",
        "animations": [{"name": "a", "duration": -1}, {"name": "b", "duration": 1}, {"name": "b", "duration": 2}]})");
    auto bad = Resources::Load<SkeletonDataAsset>("Skelo/Bad");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->animations.size(), 1u);
    // One error is for the negative duration of "a", the other for the second "b"; the first "b"
    // is the entry that survives.
    EXPECT_EQ(log.ErrorCount(), 2u) << log.Text();
    EXPECT_TRUE(log.Contains("Skeleton Bad: animations[0]")) << log.Text();
    EXPECT_EQ(data->animations.size(), 3u);  // the one without a name was dropped at load
}

TEST_F(SkeletonTest, LoopsCompleteAtEveryEndAndOneShotsOnceThenHold) {
    AnimationState state(data);
    Record(state);
    state.SetAnimation(0, "idle", true);
    Step(state, 2.5);
    TrackEntry* attack = state.SetAnimation(1, "attack", false);
    Step(state, 1.0);
    // Idle lasts 1 s and completes at 1, 2 and 3 s. Attack starts at 2.5 s and lasts 0.5 s, so it
    // completes in the same update as idle's third loop, and track 0 reports before track 1. No
    // end event appears for attack, as nothing replaces it.
    EXPECT_EQ(events, (std::vector<std::string>{"start idle @0", "complete idle @100", "complete idle @200",
                                                "start attack @250", "complete idle @300", "complete attack @300"}));
    EXPECT_DOUBLE_EQ(attack->animationTime(), 0.5);
    EXPECT_EQ(state.GetCurrent(1), attack);  // a finished one-shot holds its last pose
    // 3.5 s into a 1 s loop leaves 0.5 s.
    EXPECT_NEAR(state.GetCurrent(0)->animationTime(), 0.5, 1e-9);
}

TEST_F(SkeletonTest, QueuedEntriesStartAfterTheirDelay) {
    AnimationState state(data);
    Record(state);
    state.SetAnimation(0, "attack", false);
    state.AddAnimation(0, "die", false, 0);        // when attack ends (0.5)
    state.AddAnimation(0, "idle", true, -0.3f);    // 0.3 before die ends (0.5 + 0.5)
    state.AddAnimation(1, "attack", false, 0.2f);  // an empty track waits 0.2
    state.timeScale = 2;                           // halves every wait below
    Step(state, 0.6, 0.05);
    // In state time, attack ends at 0.5, and idle starts 0.5 into die (0.8 - 0.3), at 1.0. Track 1
    // waits 0.2 and finishes at 0.7. The clock shows half of these: 25, 50, 10 and 35. Die is
    // replaced before its 0.8 s are over, so it ends without completing.
    EXPECT_EQ(events,
              (std::vector<std::string>{"start attack @0", "start attack @10", "complete attack @25", "end attack @25",
                                        "start die @25", "complete attack @35", "end die @50", "start idle @50"}));
}

// Ended entries are reused: the next one must start as a new entry would, with none of the old one's handlers.
TEST_F(SkeletonTest, AReusedEntryStartsFresh) {
    AnimationState state(data);
    int oldEnds = 0;
    TrackEntry* first = state.SetAnimation(0, "idle", true);
    // Handlers are attached both ways, with a plain Add and with a held Subscription, because a
    // reused entry must be free of either kind.
    first->End.Add([&oldEnds](TrackEntry*) { ++oldEnds; });
    Subscription held = first->Complete.Subscribe([&oldEnds](TrackEntry*) { ++oldEnds; });
    // Loop, time scale, delay and track time all leave their defaults on this entry, so a value
    // carried over into a reused one would show below.
    TrackEntry* queued = state.AddAnimation(0, "die", true, 0);  // waits 1 s, so its delay is set
    queued->timeScale = 3;
    // Idle completes once at 1 s and gives way to die there, which is where both counts in oldEnds
    // come from.
    Step(state, 1.5);
    state.SetAnimation(0, "attack", false);  // ends both
    Step(state, 0.125);
    EXPECT_EQ(oldEnds, 2);  // one completion and one end before the entries went
    TrackEntry* next = state.SetAnimation(1, "die", false);
    EXPECT_FALSE(next->loop);
    EXPECT_EQ(next->timeScale, 1);
    EXPECT_EQ(next->delay, 0);
    EXPECT_EQ(next->trackTime(), 0);
    EXPECT_EQ(next->completions(), 0);
    EXPECT_EQ(next->next(), nullptr);
    EXPECT_EQ(next->End.Count() + next->Complete.Count() + next->Start.Count(), 0u);
    int completes = 0;
    next->Complete.Add([&completes](TrackEntry*) { ++completes; });
    // Dropping the subscription after the entry may have been reused must not detach the new
    // handler, so the completion below still has to be counted.
    held = {};  // the old subscription's removal takes nothing from the new entry
    Step(state, 1.0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(oldEnds, 2);
}

TEST_F(SkeletonTest, UnknownNamesLogAndAnswerNull) {
    AnimationState state(data);
    EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "fly", true, 0), nullptr);
    Skeleton skeleton(data);
    EXPECT_TRUE(skeleton.SetSkin("gold"));
    EXPECT_FALSE(skeleton.SetSkin("silver"));
    EXPECT_EQ(skeleton.skin(), "gold");
    // Two unknown animations and one unknown skin make the three errors. The refused skin leaves
    // "gold" in place.
    EXPECT_EQ(log.ErrorCount(), 3u) << log.Text();
    EXPECT_TRUE(log.Contains("no animation named \"fly\"")) << log.Text();
}

TEST_F(SkeletonTest, ComponentsAdvanceInTheAnimationStepOnTheirClock) {
    struct Case {
        bool unscaled;
        bool freeze;
        bool autoUpdate;
        double expected;  // idle's track time after 30 frames at time scale 0.5
    };
    // Thirty frames are 0.5 s of real time, which the 0.5 time scale turns into 0.25 s for a
    // scaled component. Either freezing it or switching off its automatic update leaves the track
    // at 0.
    const Case cases[] = {
        {false, false, true, 0.25}, {true, false, true, 0.5}, {false, true, true, 0}, {false, false, false, 0}};
    for (const Case& c : cases) {
        GameObject* g = Make("Boss");
        auto* skelo = g->AddComponent<SkeletonAnimation>();
        skelo->skeletonDataAsset = data;
        skelo->startingAnimation = "idle";
        skelo->initialSkinName = "gold";
        skelo->unscaledTime = c.unscaled;
        skelo->freeze = c.freeze;
        skelo->autoUpdate = c.autoUpdate;
        // Initialize comes after the fields are filled in, since the starting animation and skin
        // are among them.
        skelo->Initialize(true);
        Time::SetTimeScale(0.5);
        RunFrames(30);
        // The scale goes back to 1 so that the next case builds its object under normal time.
        Time::SetTimeScale(1);
        EXPECT_NEAR(skelo->animationState()->GetCurrent(0)->trackTime(), c.expected, 1e-6);
        EXPECT_EQ(skelo->skeleton()->skin(), "gold");
        Object::DestroyImmediate(g);
    }
}

}  // namespace
}  // namespace engine
