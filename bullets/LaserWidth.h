#pragma once

#include "platform/engine/Mathf.h"

#include <optional>

namespace game {

// The width phases both lasers run through: grow to the hold width, hold, narrow to the end width, done.
enum class LaserWidthMode { eStart = 0, eHold = 1, eEnd = 2, eOutEnd = 3 };

struct LaserWidths {
    float start = 0;
    float timeStartToHold = 0;
    float hold = 0;
    float timeHold = 0;
    float end = 0;
    float timeHoldToEnd = 0;
};

// One frame of the width rule, before the timer grows: the width to draw this frame (none while held or
// done), moving `mode` on and restarting `timer` when a phase is over.
inline std::optional<float> StepLaserWidth(LaserWidthMode& mode, float& timer, const LaserWidths& w) {
    std::optional<float> width;
    switch (mode) {
        case LaserWidthMode::eStart:
            width = w.timeStartToHold > 0
                        ? engine::Mathf::Lerp(w.start, w.hold, engine::Mathf::Min(timer / w.timeStartToHold, 1.0f))
                        : w.hold;
            if (timer > w.timeStartToHold) {
                timer = 0;
                mode = LaserWidthMode::eHold;
            }
            break;
        case LaserWidthMode::eHold:
            if (w.timeHold > 0 && timer > w.timeHold) {
                timer = 0;
                mode = LaserWidthMode::eEnd;
            }
            break;
        case LaserWidthMode::eEnd:
            width = w.timeHoldToEnd > 0
                        ? engine::Mathf::Lerp(w.hold, w.end, engine::Mathf::Min(timer / w.timeHoldToEnd, 1.0f))
                        : w.end;
            if (timer > w.timeHoldToEnd) {
                timer = 0;
                mode = LaserWidthMode::eOutEnd;
            }
            break;
        case LaserWidthMode::eOutEnd:
            break;
    }
    return width;
}

}  // namespace game
