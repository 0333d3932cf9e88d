/*
 * Covers three small helpers: assertions that are switched off, a coroutine runner that works
 * without frames, and a download helper that waits on fake HTTP replies. The tests share no state
 * beyond what the engine fixture sets up.
 */
#include "online/Asserter.h"
#include "online/CouroutineManager.h"
#include "online/bundles/DownloadHelper.h"
#include "platform/net/FakeHttp.h"
#include "platform/net/Http.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using SmallUnits = testsupport::EngineTest;

// Each call is given a value that contradicts its name, so any assertion that did check would
// leave a log entry.
TEST_F(SmallUnits, AssertionsTestNothingAndLeaveNoTrace) {
    Asserter::AssertIsTrue(false, "false");
    Asserter::AssertIsFalse(true, "true");
    Asserter::AssertIsNull(this, "not null");
    Asserter::AssertIsNotNull(nullptr, "null");
    Asserter::AssertAreEqual(this, nullptr, "different");
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(Asserter::enable);
}

// The steps are taken by reference, so the caller's vector has to live as long as the routine.
engine::Routine Child(std::vector<std::string>& steps) {
    steps.push_back("child 1");
    co_await engine::NextFrame();
    steps.push_back("child 2");
}

engine::Routine Parent(std::vector<std::string>& steps) {
    steps.push_back("parent 1");
    co_await Child(steps);
    steps.push_back("parent 2");
    co_await engine::WaitForSeconds(1);
    steps.push_back("never");
}

TEST_F(SmallUnits, WaitCoroutineRunsNestedRoutinesAndStopsAtATimedWait) {
    std::vector<std::string> steps;
    // The wait for the next frame is stepped through at once, but a timed wait ends the run with
    // false. The steps therefore stop at "parent 2".
    EXPECT_FALSE(CouroutineManager::WaitCoroutine(Parent(steps)));
    EXPECT_EQ(steps, (std::vector<std::string>{"parent 1", "child 1", "child 2", "parent 2"}));
    steps.clear();
    EXPECT_TRUE(CouroutineManager::WaitCoroutine(Child(steps)));
    EXPECT_EQ(steps.size(), 2u);
    // Had the abandoned Parent stayed scheduled, it would add "never" as a third step.
    RunFrames(70);
    EXPECT_EQ(steps.size(), 2u) << "nothing was left scheduled";
}

TEST_F(SmallUnits, ADownloadHelperWaitsForItsBodyOrItsTimeOut) {
    engine::FakeHttp& http = engine::Http::UseFake();
    // Two frames of latency keep the helper waiting right after Start.
    http.SetReply("https://cdn.example/list.json",
                  {.body = "{}", .headers = {{"Content-Length", "2"}}, .latencyFrames = 2});
    http.SetReply("https://cdn.example/slow.json", {.never = true});
    DownloadHelper list("https://cdn.example/list.json", 15);
    EXPECT_TRUE(list.IsComplete()) << "without a request";
    list.Start();
    EXPECT_TRUE(list.keepWaiting());
    ASSERT_TRUE(RunUntil([&] { return !list.keepWaiting(); }));
    EXPECT_FALSE(list.HasError());
    EXPECT_EQ(list.DownloadHandler(), "{}");
    EXPECT_EQ(list.TotalDownloadLength(), 2);
    EXPECT_EQ(list.CurrentDownloadLength(), 2);
    DownloadHelper slow("https://cdn.example/slow.json", 1);
    slow.Start();
    RunSeconds(0.5);
    EXPECT_FALSE(slow.IsTimeOut());
    // 0.5 and 0.6 seconds make 1.1, just past the limit of 1.
    RunSeconds(0.6);
    EXPECT_TRUE(slow.IsTimeOut() || slow.HasError()) << "a second of real time";
    EXPECT_FALSE(slow.keepWaiting());
    EXPECT_EQ(slow.DownloadHandler(), "");
}

}  // namespace
}  // namespace game
