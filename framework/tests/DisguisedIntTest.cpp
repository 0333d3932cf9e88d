/*
 * Tests the integer wrappers ConfusionInt, ConfusionInt64 and EncryptInt through the values they
 * give back, not through their stored form. Values are written by constructor, SetValue or
 * arithmetic and read with Value, at the limits of the type and where plain signed arithmetic
 * would be undefined. EncryptInt is also fed damaged bytes through EncryptIntTestAccess, since its
 * public calls take integers.
 */
#include "framework/ConfusionInt.h"
#include "framework/EncryptInt.h"
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

// Places chosen bytes behind an EncryptInt, run through its own Scramble first, so that a test can
// present text that is not a number. It stands outside the unnamed namespace so that it has one
// nameable type in game. The vector is taken by value because Scramble changes it in place.
struct EncryptIntTestAccess {
    static void SetBytes(EncryptInt& e, std::vector<uint8_t> bytes) {
        EncryptInt::Scramble(bytes);
        e.verifyVal = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    }
};

namespace {

TEST(ConfusionIntTest, RoundTripsAtTheExtremesThroughEveryWriteStep) {
    for (int32_t v : {INT_MAX, INT_MIN, 0, -1, 1, 123456789}) {
        for (int repeat = 0; repeat < 50; ++repeat) {  // many offsets
            ConfusionInt c(v);
            EXPECT_EQ(c.Value(), v);
            for (int step = 0; step < 4; ++step) {
                // The subtraction is done unsigned because INT_MIN - 1 overflows a signed int,
                // which is undefined. Here it wraps to INT_MAX.
                const auto next = static_cast<int32_t>(static_cast<uint32_t>(v) - static_cast<uint32_t>(step));
                c.SetValue(next);
                EXPECT_EQ(c.Value(), next);
            }
        }
    }
}

TEST(ConfusionIntTest, TheSixtyFourBitFormRoundTripsPastThirtyTwoBits) {
    for (int64_t v : {INT64_MAX, INT64_MIN, int64_t{0}, int64_t{-1}, int64_t{2'147'483'648}, int64_t{4'294'967'295},
                      int64_t{-4'294'967'297}}) {
        ConfusionInt64 c(v);
        EXPECT_EQ(c.Value(), v);
        for (int step = 0; step < 4; ++step) {
            // Halving leaves room for the steps at INT64_MAX, and 4294967295 / 2 + 1 still crosses
            // the 32-bit signed limit.
            c.SetValue(v / 2 + step);
            EXPECT_EQ(c.Value(), v / 2 + step);
        }
    }
    // Cut to 32 bits, 2147483648 would turn negative and the order would reverse.
    EXPECT_LT(ConfusionInt64(2'147'483'647), ConfusionInt64(2'147'483'648));
    EXPECT_GT(ConfusionInt64(0), int64_t{-4'294'967'296});
}

// Hit points and counts are disguised: their writes must leave the game's random stream alone, or a seeded
// battle would draw differently depending on how often a value was written.
TEST(ConfusionIntTest, WritesNeverDrawFromTheGamesRandomStream) {
    engine::Random::InitState(7);
    const engine::Random::State before = engine::Random::state();
    ConfusionInt c(5);
    for (int step = 0; step < 9; ++step) c.SetValue(step);
    EXPECT_EQ(c.Value(), 8);
    EXPECT_EQ(engine::Random::state(), before);
    // Drops the seed set above, so later tests do not start from it.
    engine::Random::Internal_Reset();
}

TEST(ConfusionIntTest, ArithmeticEdgeCasesNeverRaise) {
    struct Case {
        int32_t a;
        char op;
        int32_t b;
        int32_t expected;
    };
    // Division by zero gives 0 and the remainder by zero gives the left operand. Overflow wraps:
    // 65536 * 65536 is 2^32, whose low 32 bits are 0. Division truncates toward zero, so -7 / 2 is
    // -3 with remainder -1.
    const Case cases[] = {
        {7, '/', 0, 0},         {7, '%', 0, 7},    {INT_MIN, '/', -1, INT_MIN}, {INT_MIN, '%', -1, 0},
        {-7, '/', 2, -3},       {-7, '%', 2, -1},  {INT_MAX, '+', 1, INT_MIN},  {INT_MIN, '-', 1, INT_MAX},
        {65536, '*', 65536, 0}, {6, '*', -7, -42},
    };
    for (const Case& c : cases) {
        ConfusionInt a(c.a);
        ConfusionInt viaInt = c.op == '/'   ? a / c.b
                              : c.op == '%' ? a % c.b
                              : c.op == '+' ? a + c.b
                              : c.op == '-' ? a - c.b
                                            : a * c.b;
        ConfusionInt b(c.b);
        ConfusionInt viaBoth = c.op == '/'   ? a / b
                               : c.op == '%' ? a % b
                               : c.op == '+' ? a + b
                               : c.op == '-' ? a - b
                                             : a * b;
        EXPECT_EQ(viaInt.Value(), c.expected) << c.a << c.op << c.b;
        EXPECT_EQ(viaBoth.Value(), c.expected) << c.a << c.op << c.b;
    }
}

TEST(ConfusionIntTest, ComparesByHeldValue) {
    ConfusionInt a(5);
    ConfusionInt b(5);
    // Writing the same number again must not affect equality or the hash.
    b.SetValue(5);
    EXPECT_TRUE(a == 5);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != 6);
    EXPECT_TRUE(a < 6 && a <= 5 && a > 4 && a >= 5);
    EXPECT_TRUE(ConfusionInt(3) < b);
    EXPECT_EQ(std::hash<ConfusionInt>{}(a), std::hash<ConfusionInt>{}(b));
}

TEST(EncryptIntTest, ReadsBackAndFailsSafe) {
    EncryptInt e(-120);
    EXPECT_EQ(e.Value(), -120);
    EncryptInt copy = e;
    EXPECT_EQ((copy + 20).Value(), -100);
    EXPECT_EQ((EncryptInt(INT_MIN) - 1).Value(), INT_MAX);
    e.SetValue(INT_MAX);
    EXPECT_EQ(e.Value(), INT_MAX);
    EXPECT_EQ(copy.Value(), -120);

    // Digits followed by other text read as 0, not as the leading 1, and so does an empty byte
    // list.
    EncryptIntTestAccess::SetBytes(e, {'1', 'x'});
    EXPECT_EQ(e.Value(), 0);
    EncryptIntTestAccess::SetBytes(e, {});
    EXPECT_EQ(e.Value(), 0);
}

}  // namespace
}  // namespace game
