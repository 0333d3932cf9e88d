/*
 * Steps WheelSpin by hand, without a window, to pin down how long each of the six slots spins, how
 * often it ticks, and how far it turns. The second constructor argument is an extra turn, added in
 * a single frame.
 */
#include "screens/chests/WheelSpin.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(WheelSpinTest, EachSlotFurtherStopsSoonerAfterItsTicks) {
    struct Case {
        int slot, frames, ticks;
    };
    for (const Case c :
         {Case{0, 283, 18}, Case{1, 279, 18}, Case{2, 275, 17}, Case{3, 271, 17}, Case{4, 267, 16}, Case{5, 263, 15}}) {
        WheelSpin spin(c.slot, -180);
        int frames = 0, ticks = 0, offsetFrame = 0;
        while (spin.Turning() && frames < 1000) {
            // Read before Step so it can be compared with that frame's turn; a difference marks
            // the frame carrying the offset, counted from 1.
            const float speed = spin.Speed();
            const WheelSpin::Frame f = spin.Step();
            ++frames;
            ticks += f.tick;
            if (f.rotate != speed) {
                EXPECT_EQ(offsetFrame, 0) << "offset twice, slot " << c.slot;
                offsetFrame = frames;
                EXPECT_FLOAT_EQ(f.rotate, speed - 180);
            }
        }
        EXPECT_EQ(frames, c.frames) << c.slot;
        EXPECT_EQ(ticks, c.ticks) << c.slot;
        EXPECT_EQ(offsetFrame, 16) << c.slot;
        EXPECT_EQ(spin.Step().rotate, 0.0f) << "a stopped wheel stays";
    }
}

TEST(WheelSpinTest, ANextSlotEndsSixtyDegreesShortOfTheLast) {
    const auto total = [](int slot) {
        WheelSpin spin(slot, 0);
        double turned = 0;
        while (spin.Turning()) turned += spin.Step().rotate;
        return turned;
    };
    // The sums are signed: if slot 0 totals T, slot 1 totals T + 60.
    for (int slot = 0; slot < 5; ++slot) EXPECT_NEAR(total(slot) - total(slot + 1), -60.0, 0.01) << slot;
}

}  // namespace
}  // namespace game
