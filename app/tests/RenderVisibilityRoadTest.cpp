// The packaged road played twice, the render step looking at every renderer each step in one run and at the
// changed ones in the other: the same visibility callbacks in the same frames and order, and the same end.
#include "app/tests/InProcessBoot.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RenderStep.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "screens/road/RoadLog.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempPersistentRoot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Both runs record into a plain list through one global, since the observer is a bare function
// with no place for its own state. Play points the global at its own result, and the test then
// compares the two lists entry by entry.
std::vector<std::string>* g_calls = nullptr;

// Frame 12 and an object named Wall give "12 Wall visible", so a callback that comes a frame late
// or out of order differs as text. The list must be set before the observer is.
void Note(const engine::Renderer& r, bool visible) {
    g_calls->push_back(std::to_string(engine::Time::frameCount()) + " " + r.gameObject()->name() +
                       (visible ? " visible" : " invisible"));
}

struct Played {
    std::vector<std::string> calls;
    std::vector<std::string> screens;
    std::uint64_t hash = 0;
};

class RenderVisibilityRoadTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // The observer goes first, so that the base teardown cannot write to a list that no longer
        // exists.
        engine::RenderStep::SetObserver(nullptr);
        engine::RenderStep::SetLookAtEvery(false);
        g_calls = nullptr;
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }

    static Played Play(bool lookAtEvery) {
        // A fresh folder for each run keeps the second from starting on the first one's save.
        testsupport::TempPersistentRoot data;
        Played played;
        g_calls = &played.calls;
        engine::RenderStep::SetObserver(&Note);
        engine::RenderStep::SetLookAtEvery(lookAtEvery);
        game::RoadLog road;
        EXPECT_TRUE(apptest::StartWholeRoad(road));
        apptest::StepRoad(road, {}, 60 * 1200);
        played.screens = road.screens();
        played.hash = testsupport::BattleStateHash::Of() ^ static_cast<std::uint64_t>(engine::Time::frameCount());
        // The screens and hash are read before the quit, but the observer stays on through it, so
        // callbacks raised while shutting down are compared too.
        engine::Runtime::Quit();
        engine::RenderStep::SetObserver(nullptr);
        return played;
    }
};

TEST_F(RenderVisibilityRoadTest, ChangedRenderersAloneGiveTheRoadsCallbacks) {
    const Played every = Play(true);
    const Played changed = Play(false);
    // Guards the comparisons below: two runs that both stopped early could agree with each other.
    ASSERT_EQ(every.screens.size(), 18u) << "the road ran to its quit";
    EXPECT_GT(every.calls.size(), 100u);
    EXPECT_EQ(changed.screens, every.screens);
    EXPECT_EQ(changed.hash, every.hash);
    // Must stop the test on a mismatch, as the loop indexes both lists by the first one's size.
    ASSERT_EQ(changed.calls.size(), every.calls.size());
    for (std::size_t i = 0; i < every.calls.size(); ++i)
        ASSERT_EQ(changed.calls[i], every.calls[i]) << "callback " << i;
}

}  // namespace
