#pragma once

namespace game {

// The prize wheels' turn, one frame at a time and independent of the time scale: full speed for a number of
// frames that depends on the drawn slot, three slowing phases, then counted crawling steps until it stops. The
// random landing offset is turned once, on the sixteenth frame. Single precision throughout, as the wheels have it.
class WheelSpin {
public:
    static constexpr float kStartSpeed = -15.0f;
    static constexpr float kTickDegrees = -100.0f;

    struct Frame {
        float rotate = 0;   // degrees to turn the wheel this frame
        bool tick = false;  // the pointer ticks
        float tilt = 0;     // the pointer's tilt of that tick, in degrees
    };

    WheelSpin(int slot, int offset) : slot_(slot), offset_(offset) {}

    Frame Step();
    bool Turning() const { return turning_; }
    float Speed() const { return speed_; }

private:
    int slot_;
    int offset_;
    float speed_ = kStartSpeed;
    int easeCount_ = 0;
    float pointer_ = 0;
    bool turning_ = true;
};

}  // namespace game
