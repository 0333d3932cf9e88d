/*
 * Drives coroutines by hand through the frame loop and checks when each step runs, in which frame
 * a wait ends, and what stops a routine. The Runner's routines push text into the shared g_steps,
 * and a test starts them, advances time with RunFrames or RunSeconds, then compares what Take()
 * hands back. Because a routine runs up to its first wait inside StartCoroutine, steps can be
 * expected before any frame has run. Later tests use lambda routines that write to locals through
 * pointers, to check exact frames, child routines and exceptions.
 */
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> g_steps;

class Runner : public Behaviour {
public:
    // The last tick is followed by a wait too, so n ticks need n frames to finish: with n = 2,
    // tag0 comes at once, tag1 in the next frame and tag-end in the one after.
    Routine Ticks(std::string tag, int n) {
        for (int i = 0; i < n; ++i) {
            g_steps.push_back(tag + std::to_string(i));
            co_await NextFrame();
        }
        g_steps.push_back(tag + "-end");
    }
    Routine Scaled(double s) {
        co_await WaitForSeconds(s);
        scaledDone = true;
    }
    Routine Realtime(double s) {
        co_await WaitForSecondsRealtime(s);
        realDone = true;
    }
    Routine Child() {
        g_steps.push_back("child-start");
        co_await NextFrame();
        g_steps.push_back("child-end");
    }
    Routine Parent() {
        g_steps.push_back("parent-start");
        // The child is awaited first as a bare Routine, then below through the Coroutine handle
        // from StartCoroutine; the test expects the same timing from both.
        co_await Child();
        g_steps.push_back("parent-after-nested");
        co_await StartCoroutine(Child());
        g_steps.push_back("parent-end");
    }
    Routine Named(const MessageArg& arg) {
        // The argument is a reference, which the coroutine does not copy, so it is read before the
        // first wait, while the caller's value still exists.
        g_steps.push_back("named:" + std::get<std::string>(arg));
        co_await NextFrame();
        g_steps.push_back("named-2");
    }
    Routine EndOfFrameThenFixed() {
        co_await WaitForEndOfFrame();
        // The frame number is part of the step, so a resume one frame late would fail the test.
        g_steps.push_back("eof@" + std::to_string(Time::frameCount()));
        co_await WaitForFixedUpdate();
        g_steps.push_back(std::string("fixed:") + (Time::inFixedTimeStep() ? "in" : "out"));
    }
    Routine Waits(std::shared_ptr<AsyncOperation> op) {
        // The predicate reads the member through `this` at each check, so a test can release the
        // wait by setting flag later. The operation is a by-value parameter, which keeps it alive
        // while the routine is suspended.
        const WaitUntil flagged([this] { return flag; });
        co_await flagged;
        g_steps.push_back("until");
        co_await op;
        g_steps.push_back("op");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    void Ping() { g_steps.push_back("ping"); }
    // Tests pass these strings to StartCoroutine, StopCoroutine and Invoke, so the names must
    // match.
    static void Reflect(TypeBuilder<Runner>& t) { t.Routine("Named", &Runner::Named).Handler("Ping", &Runner::Ping); }

    bool scaledDone = false;
    bool realDone = false;
    bool flag = false;
};

ENGINE_REGISTER_TYPE(Runner)

class RoutineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // The list is a global and outlives the fixture, so steps left by an earlier test would
        // show up in the next one.
        g_steps.clear();
        runner = Make("R")->AddComponent<Runner>();
    }
    // Empties the list as it returns it, so each check sees just the steps since the last call.
    std::vector<std::string> Take() { return std::exchange(g_steps, {}); }
    Runner* runner = nullptr;
};

using Steps = std::vector<std::string>;

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOnePerFrame) {
    Coroutine c = runner->StartCoroutine(runner->Ticks("t", 2));
    EXPECT_EQ(Take(), (Steps{"t0"}));
    EXPECT_TRUE(c);
    RunFrames(1);
    EXPECT_EQ(Take(), (Steps{"t1"}));
    RunFrames(1);
    EXPECT_EQ(Take(), (Steps{"t-end"}));
    EXPECT_FALSE(c);
}

TEST_F(RoutineTest, NamedRoutineRunsItsFirstStepAtOnceAndStopsByName) {
    runner->StartCoroutine("Named", std::string("go"));
    runner->StartCoroutine("Named", std::string("again"));
    EXPECT_EQ(Take(), (Steps{"named:go", "named:again"}));
    runner->StopCoroutine("Named");  // every run of that name
    RunFrames(2);
    // Both runs were waiting to push named-2 in the first of these frames, so an empty list shows
    // that both were stopped.
    EXPECT_TRUE(Take().empty());
    runner->StartCoroutine("Missing");
    EXPECT_EQ(log.ErrorCount(), 1u);
}

TEST_F(RoutineTest, NestedRoutinesAndAwaitedChildren) {
    runner->StartCoroutine(runner->Parent());
    EXPECT_EQ(Take(), (Steps{"parent-start", "child-start"}));
    RunFrames(1);
    // One frame carries the parent across two awaits: the nested child ends, the parent goes on,
    // and the second child runs its first step at once.
    EXPECT_EQ(Take(), (Steps{"child-end", "parent-after-nested", "child-start"}));
    RunFrames(1);
    EXPECT_EQ(Take(), (Steps{"child-end", "parent-end"})) << "the parent goes on in the frame its child ends";
}

TEST_F(RoutineTest, ScaledWaitHoldsAtTimeScaleZeroRealtimeWaitDoesNot) {
    runner->StartCoroutine(runner->Scaled(0.5));
    runner->StartCoroutine(runner->Realtime(0.5));
    Time::SetTimeScale(0);
    RunSeconds(1.0);
    EXPECT_FALSE(runner->scaledDone);
    EXPECT_TRUE(runner->realDone);
    Time::SetTimeScale(1);
    // The 0.5 s wait made no progress at time scale 0, so it needs its full length now; 0.6 s
    // covers it.
    RunSeconds(0.6);
    EXPECT_TRUE(runner->scaledDone);
}

TEST_F(RoutineTest, WaitForSecondsResumesOnTheFrameTheTimeIsReached) {
    runner->StartCoroutine(runner->Scaled(0.1));
    RunFrames(5);  // 5/60 s < 0.1 s
    EXPECT_FALSE(runner->scaledDone);
    // The sixth frame brings the time to 6/60 = 0.1 s.
    RunFrames(1);
    EXPECT_TRUE(runner->scaledDone);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesDisablingDoesNot) {
    Coroutine c = runner->StartCoroutine(runner->Ticks("t", 10));
    runner->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(Take(), (Steps{"t0", "t1"})) << "a disabled behaviour keeps its routines";
    runner->gameObject()->SetActive(false);
    // The handle is already false before another frame runs, and reactivating the object below
    // does not bring the routine back.
    EXPECT_FALSE(c);
    runner->gameObject()->SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(Take().empty());
    runner->gameObject()->SetActive(false);
    EXPECT_FALSE(runner->StartCoroutine(runner->Ticks("x", 1)));
    EXPECT_EQ(log.ErrorCount(), 1u) << "starting on an inactive object is refused";
}

TEST_F(RoutineTest, DestroyEndsRoutinesSilently) {
    Coroutine c = runner->StartCoroutine(runner->Ticks("t", 10));
    Take();
    // Destruction is deferred, so the routine still gets its step in the coming frame and pushes
    // t1 before the object goes.
    Object::Destroy(runner->gameObject());
    RunFrames(1);
    EXPECT_EQ(Take(), (Steps{"t1"})) << "it runs until the destruction step";
    EXPECT_FALSE(c);
    RunFrames(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(RoutineTest, StopAllCoroutinesAndStopByHandle) {
    Coroutine a = runner->StartCoroutine(runner->Ticks("a", 5));
    Coroutine b = runner->StartCoroutine(runner->Ticks("b", 5));
    runner->StopCoroutine(a);
    RunFrames(1);
    // Both first steps ran on starting; after that a1 is missing because a was stopped before the
    // frame.
    EXPECT_EQ(Take(), (Steps{"a0", "b0", "b1"}));
    runner->StopAllCoroutines();
    EXPECT_FALSE(b);
}

TEST_F(RoutineTest, EndOfFrameAndFixedUpdateWaits) {
    RunFrames(1);  // frame 1: no fixed step yet (0.0167 < 0.02)
    runner->StartCoroutine(runner->EndOfFrameThenFixed());
    RunFrames(1);
    EXPECT_EQ(Take(), (Steps{"eof@2"}));
    // Frame 2 had its fixed step (0.02 s) before its end-of-frame step, so the wait begun there
    // needs the step at 0.04 s, which falls in frame 3 (0.05 s).
    RunFrames(1);
    EXPECT_EQ(Take(), (Steps{"fixed:in"})) << "resumed inside frame 3's fixed step";
}

TEST_F(RoutineTest, WaitUntilAndAsyncOperation) {
    auto op = std::make_shared<AsyncOperation>();
    runner->StartCoroutine(runner->Waits(op));
    RunFrames(2);
    EXPECT_TRUE(Take().empty());
    runner->flag = true;
    RunFrames(1);
    EXPECT_EQ(Take(), (Steps{"until"}));
    op->Complete();
    RunFrames(1);
    EXPECT_EQ(Take(), (Steps{"op"}));
}

TEST_F(RoutineTest, WaitUntilAlreadyTrueDoesNotWait) {
    runner->flag = true;
    auto op = std::make_shared<AsyncOperation>();
    op->Complete();
    // Both conditions hold when they are awaited, so the routine runs to its end inside this call,
    // with no frame in between.
    runner->StartCoroutine(runner->Waits(op));
    EXPECT_EQ(Take(), (Steps{"until", "op"}));
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithALogLine) {
    Coroutine c = runner->StartCoroutine(runner->Throws());
    RunFrames(1);
    EXPECT_FALSE(c);
    // The exception does not come out of RunFrames; its text goes to the log and the handle turns
    // false.
    EXPECT_TRUE(log.Contains("boom"));
}

// A routine that notes the frame in which `wait` lets it go on.
template <class W>
std::function<Routine(int*)> StampAfter(W wait) {
    // A coroutine lambda reads its captures from the lambda object, not from its own frame. The
    // std::function that holds it must therefore outlive the suspended routine, as the cases array
    // below does.
    return [wait](int* at) -> Routine {
        co_await wait;
        *at = Time::frameCount();
    };
}

// Each wait, begun in frame 0 outside the frame loop: the first frame it resumes in.
TEST_F(RoutineTest, EveryWaitResumesOnALaterFrame) {
    struct Case {
        const char* name;
        std::function<Routine(int*)> body;
        int frame;
    };
    // A frame lasts 1/60 s, so 0.05 s is reached in frame 3, and the first 0.02 s fixed step falls
    // in frame 2, at 0.033 s. Waits of zero seconds still cost one frame.
    const Case cases[] = {
        {"NextFrame", StampAfter(NextFrame()), 1},
        {"WaitFrames(3)", StampAfter(WaitFrames(3)), 3},
        {"WaitForSeconds(0)", StampAfter(WaitForSeconds(0)), 1},
        {"WaitForSecondsRealtime(0)", StampAfter(WaitForSecondsRealtime(0)), 1},
        {"WaitForSeconds(0.05)", StampAfter(WaitForSeconds(0.05)), 3},
        {"WaitUntil(frame 2)", StampAfter(WaitUntil([] { return Time::frameCount() >= 2; })), 2},
        {"WaitWhile(frame < 4)", StampAfter(WaitWhile([] { return Time::frameCount() < 4; })), 4},
        {"WaitForEndOfFrame", StampAfter(WaitForEndOfFrame()), 1},
        {"WaitForFixedUpdate", StampAfter(WaitForFixedUpdate()), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the frame count back to 0, so the frames in the table hold for each case; a new
        // Runner is made after it.
        Runtime::Reset();
        auto* r = Make("R")->AddComponent<Runner>();
        // No frame has this number, so it tells "not resumed yet" apart from a resume in frame 0.
        int at = -1;
        r->StartCoroutine(c.body(&at));
        EXPECT_EQ(at, -1) << "a wait begun now never ends now";
        // Two frames more than the longest case needs, so a late resume shows as a wrong number
        // and not as -1.
        RunFrames(6);
        EXPECT_EQ(at, c.frame);
    }
}

TEST_F(RoutineTest, ResumptionFollowsTheOrderWaitsBegan) {
    // B's wait begins in frame 1's Update, before A's, which begins in that frame's routine step.
    struct StartsInUpdate : Behaviour {
        Runner* runner = nullptr;
        void Update() override {
            // The test on the frame number starts B just once; without it each Update would start
            // another run.
            if (Time::frameCount() == 1) runner->StartCoroutine(runner->Ticks("B", 3));
        }
    };
    runner->StartCoroutine(runner->Ticks("A", 3));
    Make("U")->AddComponent<StartsInUpdate>()->runner = runner;
    RunFrames(1);
    // B0 is pushed during Update, but B1 does not follow in the same frame's routine step, because
    // a wait ends in a later frame at the earliest. A's new wait then begins after B's, which puts
    // B1 ahead of A2 in frame 2.
    EXPECT_EQ(Take(), (Steps{"A0", "B0", "A1"}));
    RunFrames(1);
    EXPECT_EQ(Take(), (Steps{"B1", "A2"}));
}

TEST_F(RoutineTest, ParentAwaitingAStoppedChildStaysSuspended) {
    bool parentDone = false;
    Coroutine child = runner->StartCoroutine(runner->Ticks("c", 10));
    // The lambda captures nothing and takes its inputs as parameters, which live in the coroutine
    // frame for as long as it is suspended.
    auto parent = [](Coroutine awaited, bool* done) -> Routine {
        co_await awaited;
        *done = true;
    };
    Coroutine p = runner->StartCoroutine(parent(child, &parentDone));
    RunFrames(1);
    runner->StopCoroutine(child);
    RunFrames(3);
    // Stopping a child does not count as its end, so nothing wakes the parent and its handle stays
    // true.
    EXPECT_FALSE(parentDone);
    EXPECT_TRUE(p);
}

TEST_F(RoutineTest, ParentResumesInTheStepItsChildEnds) {
    auto child = []() -> Routine { co_await WaitForEndOfFrame(); };
    auto parent = [](std::function<Routine()> make, Runner* owner, Steps* out) -> Routine {
        auto note = [out](const char* what) {
            // The phase is noted along with the frame, to show that the parent goes on within the
            // child's own step and not in a later step of that frame.
            const bool endOfFrame = Runtime::phase() == FramePhase::EndOfFrame;
            out->push_back(what + std::to_string(Time::frameCount()) + (endOfFrame ? " end-of-frame" : ""));
        };
        co_await make();
        note("nested@");
        co_await owner->StartCoroutine(make());
        note("started@");
    };
    Steps got;
    RunFrames(1);
    runner->StartCoroutine(parent(child, runner, &got));
    RunFrames(2);
    EXPECT_EQ(got, (Steps{"nested@2 end-of-frame", "started@3 end-of-frame"}))
        << "an end-of-frame wait begun in the end-of-frame step ends in the next frame's";
}

TEST_F(RoutineTest, ExceptionInAChildEndsOnlyTheChild) {
    auto throwing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("child boom");
    };
    auto parent = [](std::function<Routine()> make, Runner* owner, Steps* out) -> Routine {
        // The child's exception is not rethrown here: the await ends as if the child had returned,
        // and the parent goes on. Frame 1 ends the nested child and frame 2 the started one, each
        // with its own log line.
        co_await make();
        out->push_back("after-nested");
        co_await owner->StartCoroutine(make());
        out->push_back("after-started");
    };
    Steps got;
    Coroutine p = runner->StartCoroutine(parent(throwing, runner, &got));
    RunFrames(3);
    EXPECT_EQ(got, (Steps{"after-nested", "after-started"}));
    EXPECT_FALSE(p);
    EXPECT_EQ(log.Count("child boom"), 2u);
}

TEST_F(RoutineTest, InvokeCallsAHandlerLater) {
    runner->Invoke("Ping", 0.1);
    EXPECT_TRUE(runner->IsInvoking("Ping"));
    runner->StopAllCoroutines();  // leaves invokes alone
    RunSeconds(0.2);
    EXPECT_EQ(Take(), (Steps{"ping"}));
    // Calls fall due at 0, 0.05 and 0.10 s; the one at 0.15 s is cancelled first, which makes
    // three.
    runner->InvokeRepeating("Ping", 0, 0.05);
    RunSeconds(0.12);
    runner->CancelInvoke();
    RunSeconds(0.2);
    EXPECT_EQ(Take().size(), 3u);
}

TEST_F(RoutineTest, CustomYieldInstruction) {
    struct Gate : CustomYieldInstruction {
        bool* open;
        explicit Gate(bool* o) : open(o) {}
        bool keepWaiting() const override { return !*open; }
    };
    bool open = false;
    bool passed = false;
    auto body = [](bool* o, bool* p) -> Routine {
        // The temporary lives in the coroutine frame until the await is over, so keepWaiting() can
        // be asked again in later frames.
        co_await Gate(o);
        *p = true;
    };
    runner->StartCoroutine(body(&open, &passed));
    RunFrames(2);
    EXPECT_FALSE(passed);
    open = true;
    RunFrames(1);
    EXPECT_TRUE(passed);
}

}  // namespace
}  // namespace engine
