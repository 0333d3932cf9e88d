/*
 * Turns a speed and a frame counter into one rotation per call; once the wheel has stopped, calls
 * return an empty frame.
 */
#include "screens/chests/WheelSpin.h"

#include <algorithm>

namespace game {

WheelSpin::Frame WheelSpin::Step() {
    Frame f;
    if (!turning_) return f;
    f.rotate = speed_;
    if (speed_ < -14.96f) {
        if (easeCount_ == 15) f.rotate += static_cast<float>(offset_);
        // Slot 0 keeps full speed for 51 frames and slot 5 for 31: four fewer per slot, or 60
        // degrees.
        if (++easeCount_ > 50 - 4 * slot_) {
            easeCount_ = 0;
            speed_ = -14.95f;
        }
    } else if (speed_ < -4.05f) {
        speed_ += 0.1f;
    } else if (speed_ < -0.44f) {
        speed_ += 0.05f;
    } else if (speed_ < -0.35f && ++easeCount_ >= 6) {
        // Each crawling step counts only when its speed test passes, so one frame may count several times.
        speed_ = -0.3f;
        easeCount_ = 0;
    } else if (speed_ < -0.25f && ++easeCount_ >= 11) {
        speed_ = -0.2f;
        easeCount_ = 0;
    } else if (speed_ < -0.15f && ++easeCount_ >= 21) {
        speed_ = -0.1f;
        easeCount_ = 0;
    } else if (++easeCount_ >= 31) {
        turning_ = false;
    }
    pointer_ += speed_;
    if (pointer_ < kTickDegrees) {
        f.tick = true;
        // At -15 the seventh frame reaches -105 and ticks, and its tilt of 45 is capped at 8.
        f.tilt = std::min(-3.0f * speed_, 8.0f);
        pointer_ = 0;
    }
    return f;
}

}  // namespace game
