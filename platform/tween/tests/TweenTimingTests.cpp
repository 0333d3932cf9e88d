#include "platform/tween/Tweens.h"
#include "tests/support/TweenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

Tween LinearOn(float& x, float end, float duration) {
    return Tweens::To([&x] { return x; }, [&x](float v) { x = v; }, end, duration).SetEase(Ease::Linear);
}

class TweenTiming : public testsupport::TweenFixture {
protected:
    static Tween Linear(float& value, float end, float duration) { return LinearOn(value, end, duration); }

    std::vector<std::string> events;
    auto Note(std::string what) {
        return [this, what = std::move(what)] { events.push_back(what); };
    }
};

TEST_F(TweenTiming, AppendInsertAndJoinPlaceItemsAtKnownTimes) {
    float a = 0, b = 0, c = 0, d = 0;
    // A serial 0..1, B at 0.5 for 2 s, C serial after B (2.5..3.5), an interval, then D joined to the callback.
    Tweens::Sequence()
        .Append(Linear(a, 1, 1))
        .Insert(0.5f, Linear(b, 1, 2))
        .Append(Linear(c, 1, 1))
        .AppendInterval(0.5f)
        .AppendCallback(Note("after interval"))
        .Join(Linear(d, 1, 0.5f));
    Run(0.75);
    EXPECT_NEAR(a, 0.75f, 1e-4f);
    EXPECT_NEAR(b, 0.125f, 1e-4f);
    EXPECT_EQ(c, 0.0f);
    Run(1.75);  // 2.5
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 1.0f, 1e-4f);
    EXPECT_NEAR(c, 0.0f, 1e-4f);
    Run(0.5);  // 3.0
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    Run(0.95);  // 3.95: inside the interval
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(d, 0.0f);
    Run(0.3);  // 4.25
    EXPECT_EQ(events, std::vector<std::string>{"after interval"});
    EXPECT_NEAR(d, 0.5f, 1e-4f);
    Run(0.25);
    EXPECT_EQ(d, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTiming, OneStepPastEverythingFiresInTimeThenInsertionOrder) {
    float a = 0, b = 0, c = 0;
    Tweens::Sequence()
        .Append(Linear(a, 1, 1).OnComplete(Note("A done")))
        .InsertCallback(1.0f, Note("at 1 after A"))
        .Insert(0.5f, Linear(b, 2, 2).OnComplete(Note("B done")))
        .Append(Linear(c, 3, 1).OnStart(Note("C start")).OnComplete(Note("C done")))
        .InsertCallback(0.75f, Note("at 0.75"))
        .OnComplete(Note("sequence done"));
    Tweens::Update(10, 10);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(c, 3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"at 0.75", "A done", "at 1 after A", "B done", "C start", "C done",
                                                "sequence done"}));

    // Callbacks inside parallel nested sequences, one of them looping back and forth, interleave by time.
    events.clear();
    auto first = Tweens::Sequence().AppendInterval(1).InsertCallback(0.5f, Note("first at 0.5"));
    auto second = Tweens::Sequence()
                      .AppendInterval(0.4f)
                      .InsertCallback(0.3f, Note("second at 0.3, 0.5, 1.1"))
                      .SetLoops(3, LoopType::Yoyo);
    Tweens::Sequence().Insert(0, first).Insert(0, second).InsertCallback(0.9f, Note("outer at 0.9"));
    Tweens::Update(2, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"second at 0.3, 0.5, 1.1", "first at 0.5", "second at 0.3, 0.5, 1.1",
                                                "outer at 0.9", "second at 0.3, 0.5, 1.1"}));
}

TEST_F(TweenTiming, TweensRunInStartOrderAndJoinFollowsTheDelayedStartOfTheLastItem) {
    // Added first but placed later: its relative start is read once the earlier tween has ended, even when one
    // step crosses that end.
    float x = 0;
    Tweens::Sequence().Insert(1, Linear(x, 1, 1).SetRelative()).Insert(0, Linear(x, 1, 1));
    Tweens::Update(0.5, 0.5);
    Tweens::Update(1.0, 1.0);
    EXPECT_NEAR(x, 1.5f, 1e-4f);
    Tweens::Update(0.5, 0.5);
    EXPECT_EQ(x, 2.0f);

    // B's delay moves its start to 1.5; C joins it there.
    float a = 0, b = 0, c = 0;
    auto s = Tweens::Sequence().Append(Linear(a, 1, 1)).Append(Linear(b, 1, 1).SetDelay(0.5f)).Join(Linear(c, 1, 1));
    EXPECT_NEAR(s.Duration(), 2.5, 1e-9);
    Run(1.5);
    EXPECT_NEAR(c, 0.0f, 1e-4f);
    Run(0.5);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_NEAR(c, 0.5f, 1e-4f);
}

TEST_F(TweenTiming, PrependAndNestedDelaysBecomePlacement) {
    float a = 0, b = 0;
    auto s = Tweens::Sequence().Append(Linear(a, 1, 1)).Append(Linear(b, 1, 1).SetDelay(0.5f)).PrependInterval(1);
    EXPECT_NEAR(s.Duration(), 3.5, 1e-9);
    Run(1.5);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Run(1.25);  // 2.75: b waits until 2.5
    EXPECT_NEAR(b, 0.25f, 1e-4f);

    // A nested sequence's delay places it too, and its ease warps only its own timeline.
    Tweens::Clear();
    float c = 0, d = 0;
    auto nested = Tweens::Sequence().Append(Linear(c, 1, 1)).SetEase(Ease::InQuad).SetDelay(2);
    Tweens::Sequence().Append(Linear(d, 1, 1)).Append(nested);
    Run(2.5);  // the nested sequence runs from 3 to 4
    EXPECT_EQ(d, 1.0f);
    EXPECT_NEAR(c, 0.0f, 1e-4f);
    Run(1.0);  // half way through it: InQuad puts its child at a quarter
    EXPECT_NEAR(c, 0.25f, 1e-4f);

    // Nested, an endless loop counts once and a paused tween plays with its sequence.
    Tweens::Clear();
    float e = 0, f = 0;
    auto paused = Linear(f, 1, 1);
    paused.Pause();
    auto withEndless = Tweens::Sequence().Append(Linear(e, 1, 1).SetLoops(-1, LoopType::Yoyo)).Append(paused);
    EXPECT_NEAR(withEndless.Duration(), 2.0, 1e-9);
    Run(1.5);
    EXPECT_EQ(e, 1.0f);
    EXPECT_NEAR(f, 0.5f, 1e-4f);

    // A root sequence honours its own delay; an empty one holding an interval completes after it.
    bool done = false;
    Tweens::Sequence().AppendInterval(0.1f).SetDelay(2).OnComplete([&] { done = true; });
    Run(2.05);
    EXPECT_FALSE(done);
    Run(0.05);
    EXPECT_TRUE(done);
}

TEST_F(TweenTiming, YoyoLoopsOfATweenAndOfANestedSequence) {
    float x = 0;
    int steps = 0, completes = 0;
    Linear(x, 10, 1).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    Run(0.25);
    EXPECT_NEAR(x, 2.5f, 1e-3f);
    Run(1.0);  // 1.25: on the way back
    EXPECT_NEAR(x, 7.5f, 1e-3f);
    EXPECT_EQ(steps, 1);
    Run(1.0);  // 2.25: forward again
    EXPECT_NEAR(x, 2.5f, 1e-3f);
    Run(1.0);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);

    // Nested: forward, back, forward before the parent goes on.
    float y = 0, z = 0;
    auto inner = Tweens::Sequence().Append(Linear(y, 1, 1)).AppendCallback(Note("turn")).SetLoops(3, LoopType::Yoyo);
    Tweens::Sequence().Append(inner).Append(Linear(z, 1, 1));
    Run(1.5);
    EXPECT_NEAR(y, 0.5f, 1e-3f);
    Run(0.75);  // 2.25: forward again
    EXPECT_NEAR(y, 0.25f, 1e-3f);
    EXPECT_EQ(z, 0.0f);
    Run(1.25);  // 3.5
    EXPECT_EQ(y, 1.0f);
    EXPECT_NEAR(z, 0.5f, 1e-3f);
    // The callback at the turning point fires once per pass over it.
    EXPECT_EQ(events, (std::vector<std::string>{"turn", "turn"}));
}

TEST_F(TweenTiming, RestartLoopsReplayCallbacksAndIncrementalLoopsAccumulate) {
    float x = 0;
    Tweens::Sequence().AppendCallback(Note("start")).Append(Linear(x, 1, 1)).SetLoops(3);
    Tweens::Update(2.5, 2.5);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_NEAR(x, 0.5f, 1e-4f);

    float y = 1;
    Linear(y, 3, 1).SetLoops(3, LoopType::Incremental);
    Run(2.5);
    EXPECT_NEAR(y, 6.0f, 1e-3f);
    Run(1);
    EXPECT_NEAR(y, 7.0f, 1e-3f);
}

TEST_F(TweenTiming, IncrementalSequenceLoopsStartWhereTheLastLoopEnded) {
    float x = 0;
    Tweens::Sequence().Append(Linear(x, 10, 1)).SetLoops(3, LoopType::Incremental);
    Run(1.5);
    EXPECT_NEAR(x, 15.0f, 1e-3f);
    Tweens::Update(0.75, 0.75);  // 2.25: one frame over a loop boundary
    EXPECT_NEAR(x, 22.5f, 1e-3f);
    Run(1);
    EXPECT_NEAR(x, 30.0f, 1e-3f);
    Run(1);
    EXPECT_NEAR(x, 30.0f, 1e-3f);

    // Several children: one the loop reaches later rests where the last loop left it, and a child whose own run
    // comes back to its start (an even yoyo) does not drift.
    float a = 0, b = 0, c = 0;
    Tweens::Sequence()
        .Append(Linear(a, 10, 1))
        .Append(Linear(b, 5, 1))
        .Join(Linear(c, 1, 0.5f).SetLoops(2, LoopType::Yoyo))
        .SetLoops(3, LoopType::Incremental);
    Run(2.5);
    EXPECT_NEAR(a, 15.0f, 1e-3f);
    EXPECT_NEAR(b, 5.0f, 1e-3f);
    EXPECT_EQ(c, 0.0f);
    Run(1);  // 3.5: the yoyo's turning point
    EXPECT_NEAR(b, 7.5f, 1e-3f);
    EXPECT_NEAR(c, 1.0f, 1e-3f);
    Tweens::Update(10, 10);
    EXPECT_NEAR(a, 30.0f, 1e-3f);
    EXPECT_NEAR(b, 15.0f, 1e-3f);
    EXPECT_NEAR(c, 0.0f, 1e-3f);

    // A nested incremental sequence: each outer loop shifts by the inner one's two runs.
    float d = 0;
    Tweens::Sequence()
        .Append(Tweens::Sequence().Append(Linear(d, 2, 1)).SetLoops(2, LoopType::Incremental))
        .SetLoops(2, LoopType::Incremental);
    Run(2.5);
    EXPECT_NEAR(d, 5.0f, 1e-3f);
    Run(1.5);
    EXPECT_NEAR(d, 8.0f, 1e-3f);
}

TEST_F(TweenTiming, RewindAndRestartUndoIncrementalSequenceLoops) {
    float x = 0, y = 0;
    auto s = Tweens::Sequence()
                 .Append(Linear(x, 10, 1))
                 .Append(Linear(y, 2, 1))
                 .SetLoops(3, LoopType::Incremental)
                 .SetAutoKill(false);
    Run(4.5);
    EXPECT_NEAR(x, 25.0f, 1e-3f);
    EXPECT_NEAR(y, 4.0f, 1e-3f);
    s.Rewind();
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    s.Restart();
    Run(1.5);
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    EXPECT_NEAR(y, 1.0f, 1e-3f);

    // From the completed state too.
    s.Complete();
    EXPECT_NEAR(x, 30.0f, 1e-3f);
    EXPECT_NEAR(y, 6.0f, 1e-3f);
    s.Restart();
    EXPECT_EQ(x, 0.0f);
    Run(6);
    EXPECT_NEAR(x, 30.0f, 1e-3f);
    EXPECT_NEAR(y, 6.0f, 1e-3f);
}

TEST_F(TweenTiming, IncrementalSequenceFiresItsCallbacksOncePerLoop) {
    float x = 0;
    Tweens::Sequence()
        .AppendCallback(Note("start"))
        .Append(Linear(x, 10, 1))
        .InsertCallback(0.5f, Note("middle"))
        .SetLoops(3, LoopType::Incremental)
        .OnStepComplete(Note("step"));
    Run(1.25);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "middle", "step", "start"}));
    events.clear();
    Tweens::Update(5, 5);  // the two loops left in one frame
    EXPECT_EQ(events, (std::vector<std::string>{"middle", "step", "start", "middle", "step"}));
    EXPECT_NEAR(x, 30.0f, 1e-3f);
}

TEST_F(TweenTiming, RealTimeTweensRunUnderTimeScaleZeroAndTheLibraryScaleMultipliesBoth) {
    float scaled = 0, real = 0;
    Linear(scaled, 1, 1);
    Linear(real, 1, 1).SetUpdate(true);
    for (int i = 0; i < 10; ++i) Tweens::Update(0.0, 0.05);  // the game's time scale is 0
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
    Tweens::SetTimeScale(0.5f);
    for (int i = 0; i < 4; ++i) Tweens::Update(0.05, 0.05);
    EXPECT_NEAR(scaled, 0.1f, 1e-4f);
    EXPECT_NEAR(real, 0.6f, 1e-4f);

    // Delayed calls use real time unless told otherwise.
    Tweens::SetTimeScale(1);
    int calls = 0;
    Tweens::DelayedCall(0.1f, [&] { ++calls; });
    Tweens::DelayedCall(
        0.1f, [&] { ++calls; }, false);
    for (int i = 0; i < 4; ++i) Tweens::Update(0.0, 0.05);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTiming, KillWithAndWithoutCompleteAndBulkControlById) {
    float x = 0, y = 0;
    auto t1 = Linear(x, 1, 1).OnComplete(Note("x complete")).OnKill(Note("x killed"));
    auto t2 = Linear(y, 1, 1).OnComplete(Note("y complete"));
    Run(0.5);
    t1.Kill();
    EXPECT_FALSE(t1);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    t2.Kill(true);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"x killed", "y complete"}));
    t1.Kill(true);  // stale handles do nothing
    Run(1);
    EXPECT_NEAR(x, 0.5f, 1e-4f);

    // Ids of different kinds never match; Complete skips endless loops.
    float a = 0, b = 0, c = 0;
    Linear(a, 1, 1).SetId(10000);
    Linear(b, 1, 1).SetId("10000");
    auto endless = Linear(c, 1, 1).SetLoops(-1).SetId(10000);
    EXPECT_EQ(Tweens::Complete(10000), 2);
    EXPECT_EQ(a, 1.0f);
    EXPECT_TRUE(endless);
    EXPECT_EQ(Tweens::Pause(std::string("10000")), 1);
    Run(0.5);
    EXPECT_EQ(b, 0.0f);
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    EXPECT_EQ(Tweens::Kill(10000), 1);
    EXPECT_FALSE(endless);
    EXPECT_FALSE(Tweens::IsTweening(10000));
    EXPECT_TRUE(Tweens::IsTweening("10000", true));
}

TEST_F(TweenTiming, ASequenceBuiltFromRecycledPartsStartsClean) {
    // Node memory and item lists of finished sequences serve the next ones: nothing of the first may show.
    float x = 0, y = 0;
    auto first = Tweens::Sequence().Append(Linear(x, 1, 0.5f)).AppendCallback(Note("first callback"));
    first.SetLoops(2).SetId("first").OnComplete(Note("first complete"));
    Run(1.5);
    EXPECT_FALSE(first);
    EXPECT_EQ(events, (std::vector<std::string>{"first callback", "first callback", "first complete"}));
    events.clear();
    x = 5;

    auto second = Tweens::Sequence().Append(Linear(y, 2, 0.5f));
    second.OnComplete(Note("second complete"));
    EXPECT_FALSE(first) << "the stale handle stays stale when its memory is reused";
    first.Kill(true);
    EXPECT_FALSE(Tweens::IsTweening("first"));
    EXPECT_DOUBLE_EQ(second.Duration(), 0.5);
    Run(0.25);
    EXPECT_NEAR(y, 1.0f, 1e-4f);
    EXPECT_EQ(x, 5.0f) << "the first sequence's tween is not run again";
    Run(0.5);
    EXPECT_EQ(y, 2.0f);
    EXPECT_FALSE(second) << "killed on completion";
    EXPECT_EQ(events, (std::vector<std::string>{"second complete"}));
}

TEST_F(TweenTiming, AKeptSequenceReplaysFromWhereItsTargetNowIs) {
    float x = 0;
    auto seq = Tweens::Sequence().Append(Linear(x, 1, 0.5f).SetRelative()).AppendCallback(Note("end"));
    seq.SetAutoKill(false).OnStart(Note("start")).OnComplete(Note("complete"));
    Run(1);
    EXPECT_EQ(x, 1.0f);
    ASSERT_TRUE(seq) << "kept after completing";
    x = 10;
    seq.Replay();
    Run(0.25);
    EXPECT_NEAR(x, 10.5f, 1e-4f) << "the start value is read anew";
    Run(0.5);
    EXPECT_EQ(x, 11.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end", "complete", "start", "end", "complete"}));
}

TEST_F(TweenTiming, FinishedKeptTweensWaitUntilAControlWakesThemAndBulkControlStillReachesThem) {
    float a = 0, b = 0, c = 0, d = 0;
    auto ta = Linear(a, 1, 0.1f).SetAutoKill(false).SetId("kept").OnKill(Note("a killed"));
    Linear(b, 1, 5).SetId("kept").OnKill(Note("b killed"));
    auto tc = Linear(c, 1, 0.1f).SetAutoKill(false).SetId("kept").OnKill(Note("c killed"));
    auto td = Linear(d, 1, 0.1f).SetAutoKill(false);
    Run(0.5);  // a, c and d finished some frames ago
    EXPECT_EQ(Tweens::ActiveCount(), 4) << "kept tweens count while they wait";
    EXPECT_TRUE(Tweens::IsTweening("kept"));

    a = 5;
    ta.Replay();
    tc.Goto(0.05, true);
    td.Rewind();
    EXPECT_EQ(d, 0.0f);
    td.Play();
    Run(0.05);
    EXPECT_NEAR(a, 3.0f, 1e-4f) << "replayed from where its value now is";
    EXPECT_NEAR(c, 1.0f, 1e-4f);
    EXPECT_NEAR(d, 0.5f, 1e-4f);
    Run(0.5);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(d, 1.0f);

    // Waiting or woken, bulk control reaches them in the order they were made.
    EXPECT_EQ(Tweens::Kill("kept"), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"a killed", "b killed", "c killed"}));
    EXPECT_FALSE(ta);
    td.Kill();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTiming, StartValuesRelativeFromSnappingAndIntegers) {
    float x = 2;
    Linear(x, 3, 1).SetRelative().SetDelay(0.5f);
    x = 4;  // read when the delay has passed, not at creation
    Run(1.0);
    EXPECT_NEAR(x, 5.5f, 1e-4f);
    Run(0.5);
    EXPECT_EQ(x, 7.0f);

    float f = 10;
    Linear(f, 2, 1).From();  // jumps to 2 at once, runs back to 10
    EXPECT_EQ(f, 2.0f);
    Run(0.5);
    EXPECT_NEAR(f, 6.0f, 1e-4f);

    float s = 0;
    Linear(s, 10, 1).SetSnapping();
    Run(0.25);
    EXPECT_EQ(s, 2.0f);  // 2.5 to even

    int n = 0;
    Tweens::To([&] { return n; }, [&](int v) { n = v; }, 10, 1).SetEase(Ease::Linear);
    Run(0.15);
    EXPECT_EQ(n, 2);  // 1.5 to even
    Run(0.1);
    EXPECT_EQ(n, 2);  // 2.5 to even
}

TEST_F(TweenTiming, CallbackOrderAndTweensCreatedDuringTheStepWaitForTheNext) {
    float x = 0, y = 0;
    Linear(x, 1, 0.1f).OnStart(Note("start")).OnUpdate(Note("update")).OnStepComplete(Note("step")).OnComplete([&] {
        events.push_back("complete");
        Linear(y, 1, 1);
    });
    Tweens::Update(0.05, 0.05);
    Tweens::Update(0.05, 0.05);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "step", "update", "complete"}));
    EXPECT_EQ(y, 0.0f);
    Tweens::Update(0.5, 0.5);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
}

TEST_F(TweenTiming, RestartPauseAndGoto) {
    float x = 0;
    auto t = Linear(x, 1, 1).SetAutoKill(false);
    Run(1.0);
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    EXPECT_EQ(x, 0.0f);
    Run(0.5);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    t.Pause();
    Run(0.5);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    t.Goto(0.2);
    EXPECT_NEAR(x, 0.2f, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Run(0.3);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
}

// One table: each case builds its tweens on `x` and lists frame steps with the value expected after each.
struct TableCase {
    const char* name;
    std::function<void(float& x)> build;
    std::vector<std::pair<double, float>> steps;
};

const TableCase kTable[] = {
    {"progress is normalised over the duration",
     [](float& x) { LinearOn(x, 8, 2); },
     {{0.5, 2}, {0.5, 4}, {0.5, 6}, {0.5, 8}, {0.5, 8}}},
    {"a step past a whole entry applies its end state",
     [](float& x) { Tweens::Sequence().Append(LinearOn(x, 1, 1)).Append(LinearOn(x, 3, 1)); },
     {{1.5, 2}, {5, 3}}},
    {"zero-length entries apply at once",
     [](float& x) { Tweens::Sequence().Append(LinearOn(x, 5, 0)).Append(LinearOn(x, 7, 1)); },
     {{0.5, 6}}},
    {"a zero-length tween completes on its first step", [](float& x) { LinearOn(x, 4, 0); }, {{0.01, 4}}},
    {"a yoyo passing back over a zero-length entry undoes it",
     [](float& x) { Tweens::Sequence().Append(LinearOn(x, 5, 0)).AppendInterval(1).SetLoops(2, LoopType::Yoyo); },
     {{0.5, 5}, {1, 5}, {1, 0}}},
    {"a restart loop returns a zero-length entry to its start until it is reached again",
     [](float& x) {
         Tweens::Sequence().AppendInterval(0.5f).Append(LinearOn(x, 5, 0)).AppendInterval(0.5f).SetLoops(2);
     },
     {{0.75, 5}, {0.5, 0}, {0.5, 5}}},
    {"the library time scale speeds everything up",
     [](float& x) {
         Tweens::SetTimeScale(2);
         LinearOn(x, 1, 1);
     },
     {{0.25, 0.5f}, {0.25, 1}}},
    {"stopping by tag leaves the others running",
     [](float& x) {
         LinearOn(x, 10, 1).SetId("mover");
         Tweens::DelayedCall(0.25f, [] { Tweens::Kill("mover"); });
         Tweens::Interval(1).SetId("other");
     },
     {{0.25, 2.5f}, {0.25, 2.5f}}},
};

TEST_F(TweenTiming, TableOfProgressEndStatesZeroLengthTimeScaleAndTags) {
    for (const auto& c : kTable) {
        SCOPED_TRACE(c.name);
        Tweens::Clear();
        float x = 0;
        c.build(x);
        for (const auto& [dt, expected] : c.steps) {
            Tweens::Update(dt, dt);
            EXPECT_NEAR(x, expected, 1e-4f);
        }
    }
}

}  // namespace
}  // namespace engine
