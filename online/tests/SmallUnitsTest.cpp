#include "online/Asserter.h"
#include "online/CouroutineManager.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using SmallUnits = testsupport::EngineTest;

TEST_F(SmallUnits, AssertionsTestNothingAndLeaveNoTrace) {
    Asserter::AssertIsTrue(false, "false");
    Asserter::AssertIsFalse(true, "true");
    Asserter::AssertIsNull(this, "not null");
    Asserter::AssertIsNotNull(nullptr, "null");
    Asserter::AssertAreEqual(this, nullptr, "different");
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(Asserter::enable);
}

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
    EXPECT_FALSE(CouroutineManager::WaitCoroutine(Parent(steps)));
    EXPECT_EQ(steps, (std::vector<std::string>{"parent 1", "child 1", "child 2", "parent 2"}));
    steps.clear();
    EXPECT_TRUE(CouroutineManager::WaitCoroutine(Child(steps)));
    EXPECT_EQ(steps.size(), 2u);
    RunFrames(70);
    EXPECT_EQ(steps.size(), 2u) << "nothing was left scheduled";
}

}  // namespace
}  // namespace game
