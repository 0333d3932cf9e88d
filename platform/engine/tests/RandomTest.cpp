/*
 * Checks the random number generator through three sources: a seeded stream, a state saved and put
 * back, and scripted fractions that stand in for the stream until they run out. The generator is
 * static, so each test seeds or scripts it before it draws.
 */
#include "platform/engine/Random.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

class RandomTest : public testsupport::EngineTest {};

TEST_F(RandomTest, IntRangeIsHalfOpenAndEmptyRangeAnswersLowerBound) {
    Random::InitState(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        seen.insert(v);
    }
    // With 2000 draws over five values, a count of 5 shows that both 0 and 4 turn up, not just
    // that nothing falls outside.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Random::Range(7, 7), 7);
    EXPECT_EQ(Random::Range(9, 3), 9);
    // This span is 4294967295, more than an int can hold, so the width has to be computed in a
    // wider or unsigned type.
    int wide = Random::Range(-2147483647 - 1, 2147483647);
    EXPECT_LT(wide, 2147483647);
}

TEST_F(RandomTest, FloatRangeIncludesBothEnds) {
    Random::Script({0.0, 1.0, 0.5});
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 4.0f), 2.0f);
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 4.0f), 4.0f);
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 4.0f), 3.0f);
    Random::InitState(3);
    for (int i = 0; i < 1000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST_F(RandomTest, SeedAndStateReplayTheStream) {
    Random::InitState(1234);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(1234);
    Random::State mid{};
    for (int i = 0; i < 10; ++i) {
        // Taken before draw 5 is made, so restoring it must give first[5] again, not first[6].
        if (i == 5) mid = Random::state();
        EXPECT_EQ(Random::Range(0, 1000), first[static_cast<std::size_t>(i)]);
    }
    Random::SetState(mid);
    EXPECT_EQ(Random::Range(0, 1000), first[5]);
    Random::InitState(1235);
    std::vector<int> other;
    for (int i = 0; i < 10; ++i) other.push_back(Random::Range(0, 1000));
    EXPECT_NE(first, other);
}

TEST_F(RandomTest, ScriptedValuesMapOntoIntRangesThenStreamResumes) {
    Random::InitState(5);
    Random::State before = Random::state();
    Random::Script({0.0, 0.42, 1.0});
    EXPECT_EQ(Random::Range(0, 100), 0);
    EXPECT_EQ(Random::Range(0, 100), 42);
    EXPECT_EQ(Random::Range(0, 100), 99);  // 1.0 stays inside the half-open range
    EXPECT_EQ(Random::ScriptRemaining(), 0u);
    EXPECT_EQ(Random::state(), before);
}

}  // namespace
}  // namespace engine
