/*
 * Checks the frame loop itself: the order in which systems tick, how real time turns into game
 * time and fixed steps, when work posted from another thread runs, and what a reset clears or
 * keeps. Tests add small callbacks to chosen phases, step the loop and compare what the callbacks
 * recorded. Added systems survive Runtime::Reset(), so the fixture gathers their ids and removes
 * them itself when a test ends.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

class RuntimeTest : public testsupport::EngineTest {
protected:
    // The callbacks hold references to the fixture or to locals of a finished test, so they must
    // be gone before anything can tick again.
    void TearDown() override {
        for (SystemId id : systems) Runtime::RemoveSystem(id);
        testsupport::EngineTest::TearDown();
    }
    void Add(FramePhase phase, const std::string& name, int order = 0) {
        // The callback takes its own copy of the name, since the parameter may refer to a
        // temporary that dies with this call.
        systems.push_back(Runtime::AddSystem(
            phase, name, [this, name] { ticks.push_back(name); }, order));
    }
    std::vector<SystemId> systems;
    std::vector<std::string> ticks;
};

TEST_F(RuntimeTest, SystemsTickInPhaseOrderThenByOrder) {
    // The systems are added in neither phase nor order sequence, so the expected list cannot come
    // from the order of adding. Within Update, lower values go first: -5, 0, 5.
    Add(FramePhase::SceneActivation, "scene");
    Add(FramePhase::Render, "render");
    Add(FramePhase::Update, "update-late", 5);
    Add(FramePhase::Update, "update-early", -5);
    Add(FramePhase::Input, "input");
    Add(FramePhase::Update, "update", 0);
    RunFrames(1);
    EXPECT_EQ(ticks, (std::vector<std::string>{"input", "update-early", "update", "update-late", "render", "scene"}));
}

TEST_F(RuntimeTest, FixedStepSystemsTickOncePerFixedStep) {
    struct Counter : Behaviour {
        void FixedUpdate() override { ++fixed; }
        int fixed = 0;
    };
    auto* c = Make("C")->AddComponent<Counter>();
    int physics = 0;
    systems.push_back(Runtime::AddSystem(FramePhase::FixedStep, "physics", [&] {
        EXPECT_TRUE(Time::inFixedTimeStep());
        ++physics;
    }));
    RunSeconds(1.0);  // 60 frames, 0.02 s steps
    // 1.0 s / 0.02 s = 50 steps. At time scale 2 the next real second holds 2 s of game time and
    // adds 100, giving 150.
    EXPECT_EQ(physics, 50);
    EXPECT_EQ(c->fixed, 50);
    Time::SetTimeScale(2);
    double unscaledStep = 0;
    systems.push_back(
        Runtime::AddSystem(FramePhase::FixedStep, "probe", [&] { unscaledStep = Time::unscaledDeltaTime(); }));
    RunSeconds(1.0);
    EXPECT_EQ(physics, 150) << "twice the scaled time, twice the steps";
    EXPECT_DOUBLE_EQ(unscaledStep, 0.01) << "a 0.02 s step at double speed takes 0.01 real seconds";
    Time::SetTimeScale(0);
    RunSeconds(1.0);
    EXPECT_EQ(physics, 150);
}

TEST_F(RuntimeTest, TimeAdvancesByScaledAndClampedDeltas) {
    struct Case {
        double real, scale, delta, unscaled;
    };
    const Case cases[] = {
        {1.0 / 60, 1, 1.0 / 60, 1.0 / 60},
        {1.0 / 60, 0.5, 0.5 / 60, 1.0 / 60},
        {1.0 / 60, 0, 0, 1.0 / 60},
        {1.0, 1, 1.0 / 3, 1.0},  // a stall moves game time by maximumDeltaTime at most
    };
    for (const Case& c : cases) {
        Time::SetTimeScale(c.scale);
        const double t0 = Time::time();
        const double u0 = Time::unscaledTime();
        // Passes the frame's real duration directly, so a stall of a whole second can be tested
        // without waiting for it.
        Runtime::Step(c.real);
        EXPECT_DOUBLE_EQ(Time::deltaTime(), c.delta);
        EXPECT_DOUBLE_EQ(Time::unscaledDeltaTime(), c.unscaled);
        // The difference of two running sums carries rounding error, hence a tolerance here and
        // not in the checks above.
        EXPECT_NEAR(Time::time() - t0, c.delta, 1e-12);
        EXPECT_NEAR(Time::unscaledTime() - u0, c.unscaled, 1e-12);
    }
    EXPECT_EQ(Time::frameCount(), 4);
    Runtime::Reset();
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0);
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST_F(RuntimeTest, PostedWorkRunsInTheInputStepOfTheNextFrame) {
    std::vector<std::string> order;
    systems.push_back(Runtime::AddSystem(FramePhase::Update, "update", [&] { order.push_back("update"); }));
    std::thread worker([&] {
        EXPECT_FALSE(MainThread::IsMainThread());
        MainThread::Post([&] {
            order.push_back("posted");
            MainThread::Post([&] { order.push_back("posted-while-draining"); });
        });
    });
    // Joining first means the work is queued before the frame starts; the callbacks that touch
    // `order` then run on the main thread alone.
    worker.join();
    EXPECT_TRUE(MainThread::IsMainThread());
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"posted", "update"}));
    RunFrames(1);
    EXPECT_EQ(order.back(), "update");
    // Work posted while the queue is drained waits for the next frame, so the full order is
    // posted, update, posted-while-draining, update.
    EXPECT_EQ(order[2], "posted-while-draining");
}

TEST_F(RuntimeTest, RunUntilStopsWhenThePredicateHolds) {
    EXPECT_TRUE(RunUntil([] { return Time::frameCount() >= 3; }, 10));
    EXPECT_EQ(Time::frameCount(), 3);
    // The predicate never holds, so the limit of 5 frames ends the run with false, at frame 3 + 5
    // = 8.
    EXPECT_FALSE(RunUntil([] { return false; }, 5));
    EXPECT_EQ(Time::frameCount(), 8);
}

int g_resets = 0;  // hooks stay registered for the whole process: no locals in them

TEST_F(RuntimeTest, ResetHooksRunAndSystemsSurvive) {
    // The static makes sure the hook is added once per process, even if the test is repeated; a
    // second hook would count each reset twice.
    static const bool hooked = (Runtime::AddResetHook([] { ++g_resets; }), true);
    (void)hooked;
    Add(FramePhase::Update, "kept");
    // Compared as a difference, because resets elsewhere in the process raise the counter too once
    // the hook is in place.
    const int before = g_resets;
    Runtime::Reset();
    EXPECT_EQ(g_resets, before + 1);
    RunFrames(1);
    EXPECT_EQ(ticks, (std::vector<std::string>{"kept"}));
}

struct MemoryListener : Behaviour {
    std::vector<std::string>* calls = nullptr;
    // The pointer is used unchecked, so a test must set `calls` before it sends the message.
    void OnLowMemory() override { calls->push_back("behaviour"); }
};

TEST_F(RuntimeTest, LowMemoryReachesBehavioursThenTheApplicationEvent) {
    std::vector<std::string> calls;
    Make()->AddComponent<MemoryListener>()->calls = &calls;
    Application::lowMemory().Add([&calls] { calls.push_back("event"); });
    Runtime::SendLowMemory();
    EXPECT_EQ(calls, (std::vector<std::string>{"behaviour", "event"}));
    // The handler refers to a local of this test; the reset drops it, after which the event tests
    // false.
    Runtime::Reset();
    EXPECT_FALSE(Application::lowMemory());
}

}  // namespace
}  // namespace engine
