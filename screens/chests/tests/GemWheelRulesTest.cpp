/*
 * Checks the gem wheel's rules as plain functions: the stake for a spin, the slot a random number
 * falls into and the winnings of that slot. A last test compares the packaged rate table with the
 * built-in defaults.
 */
#include "screens/chests/GemWheelRules.h"
#include "tests/support/ScreensTest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(GemWheelRulesTest, TheStakeFollowsTheSpinsLeftAndNeverFallsBelowAHundred) {
    struct Case {
        int count, spins, control, bet;
    };
    // When the gem count is below the control count, the control count itself is the stake, as
    // with 400 against 500. The last three cases would give too small a stake and are lifted to
    // 100.
    for (const Case c :
         {Case{1000, 5, 500, 800}, Case{1480, 4, 500, 1300}, Case{1610, 3, 500, 2200}, Case{400, 5, 500, 500},
          Case{499, 2, 777, 777}, Case{4000, 2, 500, 5000}, Case{4000, 1, 500, 5500}, Case{1000, 3, 500, 1500},
          // A small or negative control count makes no free or losing stake.
          Case{250, 5, 200, 100}, Case{50, 5, -300, 100}, Case{120, 4, 0, 100}})
        EXPECT_EQ(GemWheelRules::Bet(c.count, c.spins, c.control), c.bet)
            << c.count << " " << c.spins << " " << c.control;
}

TEST(GemWheelRulesTest, SlotsFollowTheRunningTotalOfTheirRates) {
    const auto& first = GemWheelRules::kFirstRates;
    const auto& second = GemWheelRules::kSecondRates;
    struct Case {
        const GemWheelRules::Rates* rates;
        int r, slot;
    };
    // A number belongs to the first slot whose running total is above it. With the first set, 0
    // gives slot 0, 1 to 5 give slot 1 and 6 starts slot 2. In the second set, slots 0 to 3 have
    // no share, so 0 already gives slot 4.
    for (const Case c : {Case{&first, 0, 0}, Case{&first, 1, 1}, Case{&first, 5, 1}, Case{&first, 6, 2},
                         Case{&first, 60, 4}, Case{&first, 61, 5}, Case{&first, 99, 5}, Case{&second, 0, 4},
                         Case{&second, 19, 4}, Case{&second, 20, 5}, Case{&second, 99, 5}})
        EXPECT_EQ(GemWheelRules::Slot(*c.rates, c.r, 3), c.slot) << c.r;
    // These rates add up to 50, so 80 is beyond the total and the slot passed in, 2, comes back.
    const GemWheelRules::Rates short100 = {0, 0, 0, 0, 0, 50};
    EXPECT_EQ(GemWheelRules::Slot(short100, 80, 2), 2) << "a set short of 100 keeps the previous slot";
}

TEST(GemWheelRulesTest, WinningsAreTheSlotsMultipleTruncatedInSinglePrecision) {
    // 1300 times 1.3 would be 1690, but 1.3 is stored slightly low in single precision and the
    // fraction is cut off, leaving 1689. Rounding or using double precision could change the
    // payout.
    EXPECT_EQ(GemWheelRules::Winnings(3, 1300), 1689);
    EXPECT_EQ(GemWheelRules::Winnings(0, 1000), 1600);
    EXPECT_EQ(GemWheelRules::Winnings(5, 800), 880);
    EXPECT_EQ(GemWheelRules::Winnings(6, 800), 0);
}

class GemWheelTableTest : public testsupport::ScreensTest {};

TEST_F(GemWheelTableTest, ThePackagedRatesAreTheDefaultsInSlotOrder) {
    const auto sets = GemWheelRules::ReadRates();
    EXPECT_EQ(sets.first, GemWheelRules::kFirstRates);
    EXPECT_EQ(sets.second, GemWheelRules::kSecondRates);
    // Equal values alone could not tell a table that was read from a fall back to the defaults, so
    // the error must also be absent from the log.
    EXPECT_FALSE(log.Contains("GetGemData-Error"));
}

}  // namespace
}  // namespace game
