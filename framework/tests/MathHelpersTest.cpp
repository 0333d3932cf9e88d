/*
 * Tests number formatting and parsing, hashing, file size texts, the shared physics query arrays,
 * the random generator and integer bounds. Most checks compare a pure call with a worked-out
 * result, chosen at a rounding or range limit. The array test is different: its calls share state,
 * each step relies on the size left by the one before, and it resets the runtime at both ends. The
 * generator is checked against std::mt19937 draw by draw.
 */
#include "framework/Bounds2i.h"
#include "framework/GlobleUtil.h"
#include "framework/MathExtensions.h"
#include "framework/Rng.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

TEST(MathExtensionsTest, SuffixesAndFastTexts) {
    struct SuffixCase {
        int64_t data;
        int digits;
        const char* expected;
    };
    // A suffix needs a value above the unit, not equal to it: 1000 stays as it is and 1000000
    // becomes 1000k. The smallest int64_t, whose magnitude has no positive int64_t, gets no suffix
    // and is written to 15 significant digits.
    const SuffixCase suffixes[] = {
        {1500, 2, "1.5k"},
        {999, 2, "999"},
        {1000, 2, "1000"},
        {1000000, 2, "1000k"},
        {0, 2, "0"},
        {-2500, 2, "-2.5k"},
        {1234567, 1, "1.2M"},
        {std::numeric_limits<int64_t>::max(), 2, "9.22E"},
        {std::numeric_limits<int64_t>::min(), 2, "-9223372036854780000"},
    };
    for (const auto& c : suffixes)
        EXPECT_EQ(MathExtensions::ToStringWithSuffix(c.data, c.digits), c.expected) << c.data;

    struct FastCase {
        float value;
        const char* expected;
    };
    // Values are rounded to five decimals and trailing zeros are dropped: 3.000004 becomes 3 and
    // 0.999999 becomes 1, while 123.45678 keeps all five.
    const FastCase fast[] = {{2.0f, "2"},      {0.5f, "0.5"},    {-1.25f, "-1.25"},        {0.1f, "0.1"},
                             {3.000004f, "3"}, {0.999999f, "1"}, {123.45678f, "123.45678"}};
    for (const auto& c : fast) EXPECT_EQ(MathExtensions::ToStringFast(c.value), c.expected) << c.value;
}

TEST(MathExtensionsTest, ParsesAndHashes) {
    EXPECT_FLOAT_EQ(MathExtensions::ToFloatUnchecked("12.5x"), 12.5f);
    EXPECT_FLOAT_EQ(MathExtensions::ToFloatUnchecked("-3"), -3.0f);
    // The unchecked parser passes over characters it does not know, so the e vanishes and the
    // digits join to 15.
    EXPECT_FLOAT_EQ(MathExtensions::ToFloatUnchecked("1e5"), 15.0f);
    EXPECT_FLOAT_EQ(MathExtensions::ToFloat(" 2.5 "), 2.5f);
    EXPECT_FLOAT_EQ(MathExtensions::ToFloat("abc"), 0.0f);

    // The hash starts at 173 and takes hash * 37 + character, so "c" gives 6401 + 99 = 6500. Empty
    // text gives 0, not the start value.
    EXPECT_EQ(MathExtensions::GetStableHashCode("c"), 173 * 37 + 'c');
    EXPECT_EQ(MathExtensions::GetStableHashCode(""), 0);
    EXPECT_EQ(MathExtensions::GetStableHashCode("xcx", 1, 1), 173 * 37 + 'c');
    // Start 2 with length 2 ends at 4, past the three characters.
    EXPECT_THROW(MathExtensions::GetStableHashCode("abc", 2, 2), std::invalid_argument);
    EXPECT_THROW(MathExtensions::GetStableHashCode("abc", -1, 1), std::invalid_argument);

    std::vector<int> data(7, 0);
    MathExtensions::Fill(std::span<int>(data), 4, 6);
    EXPECT_EQ(data, (std::vector<int>{4, 4, 4, 4, 4, 4, 0}));
    EXPECT_THROW(MathExtensions::Fill(std::span<int>(data), 1, 8), std::invalid_argument);
}

TEST(GlobleUtilTest, FormatFileSize) {
    struct Case {
        double size;
        const char* expected;
    };
    const double P = 1125899906842624.0;
    // Halves round to the even number: 2560 is 2.5K and gives 2K, 3584 is 3.5K and gives 4K. P is
    // the last unit, so larger sizes just grow in front of it.
    const Case cases[] = {{0, "0B"},    {1023, "1023B"}, {1000, "1000B"}, {2560, "2K"},        {1536, "2K"},
                          {3584, "4K"}, {1048576, "1M"}, {P, "1P"},       {1024 * P, "1024P"}, {1e6 * P, "1000000P"}};
    for (const auto& c : cases) EXPECT_EQ(GlobleUtil::FormatFileSize(c.size), c.expected) << c.size;
}

// The shared query arrays: reused while long enough, replaced when asked to or too short, gone after a reset.
TEST(GlobleUtilTest, ScratchArraysForThePhysicsQueries) {
    // The arrays outlive a single test, so the first check holds only after a reset.
    engine::Runtime::Reset();
    EXPECT_TRUE(GlobleUtil::GetGlobleCollider2DArray(0, false).empty()) << "none before the first request";
    const auto twenty = GlobleUtil::GetGlobleCollider2DArray(20, false);
    EXPECT_EQ(twenty.size(), 20u);
    engine::GameObject* go = engine::GameObject::Create("Probe");
    auto* circle = go->AddComponent<engine::CircleCollider2D>();
    twenty[0] = circle;
    const auto again = GlobleUtil::GetGlobleCollider2DArray(10, false);
    EXPECT_EQ(again.size(), 20u) << "a longer array is kept";
    EXPECT_EQ(again[0].get(), circle);
    const auto fresh = GlobleUtil::GetGlobleCollider2DArray(10, true);
    EXPECT_EQ(fresh.size(), 10u);
    EXPECT_FALSE(fresh[0]) << "a new array";
    // A length of 0 or below asks for nothing new and returns the current array, here the one with
    // 10 entries.
    EXPECT_EQ(GlobleUtil::GetGlobleCollider2DArray(-1, false).size(), 10u);

    // The current array has 10 entries, so asking for 20 replaces it. The circle read on the next
    // line was therefore put there by the query, not left from the earlier assignment.
    EXPECT_EQ(engine::Physics2D::OverlapCircleNonAlloc({0, 0}, 1, GlobleUtil::GetGlobleCollider2DArray(20, false)), 1);
    EXPECT_EQ(GlobleUtil::GetGlobleCollider2DArray(0, false)[0].get(), circle);
    EXPECT_EQ(GlobleUtil::GetGlobleRaycastHit2DArray(20, false).size(), 20u);
    EXPECT_EQ(GlobleUtil::GetGlobleRaycastHitArray(5, false).size(), 5u);
    EXPECT_EQ(GlobleUtil::GetGlobleColliderArray(5, false).size(), 5u);
    GlobleUtil::RefreshVornLayerNamesData_UE();
    EXPECT_TRUE(GlobleUtil::GetVornLayerNames_UE().empty());
    engine::Runtime::Reset();
    EXPECT_TRUE(GlobleUtil::GetGlobleCollider2DArray(0, false).empty());
}

TEST(RngTest, MatchesTheStandardMersenneTwister) {
    // The last seed needs more than 32 bits, and its low 32 bits, 7, are what count. 1500 draws
    // pass the generator's 624-word state twice, so its renewal is covered too.
    for (int64_t seed : {int64_t{5489}, int64_t{1}, int64_t{0x1'0000'0007}}) {
        Rng rng(seed);
        std::mt19937 reference(static_cast<uint32_t>(seed));
        for (int i = 0; i < 1500; ++i) ASSERT_EQ(rng.GetRandomUInt32(), reference()) << seed << " at " << i;
    }
    Rng rng(42);
    for (int i = 0; i < 1000; ++i) {
        int v = rng.GetInt(3, 9);
        EXPECT_TRUE(v >= 3 && v < 9);
        float f = rng.GetFloat(false);
        EXPECT_TRUE(f >= 0.0f && f < 1.0f);
    }
    // A reversed range returns its first bound.
    EXPECT_EQ(rng.GetInt(5, 2), 5);
    EXPECT_EQ(rng.GetFloat(5.0f, 2.0f, true), 5.0f);
}

TEST(Bounds2iTest, NormalisesAndMeasures) {
    // The last two arguments are a size. A negative one puts the far corner at (1, 1), and the
    // corners are then sorted. Max belongs to the bounds, so touching at (3, 3) counts as
    // intersecting.
    Bounds2i b(3, 3, -2, -2);
    EXPECT_EQ(b.Min, (Vector2Int{1, 1}));
    EXPECT_EQ(b.Max, (Vector2Int{3, 3}));
    EXPECT_TRUE(b.Contains({3, 1}));
    EXPECT_FALSE(b.Contains({4, 1}));
    EXPECT_TRUE(Bounds2i::Intersects(b, Bounds2i({3, 3}, {5, 5})));
    b.Encapsulate(-1, 5);
    EXPECT_EQ(b.ToString(), "[(-1, 1),(3, 5)]");
    // Expanding by (1, 0) gives (-2, 1) to (4, 5), and the shift by (1, 1) then gives (-1, 2) to
    // (5, 6).
    b.Expand(1, 0);
    b.Translate(1, 1);
    EXPECT_EQ(b, Bounds2i({-1, 2}, {5, 6}));
}

}  // namespace
}  // namespace game
