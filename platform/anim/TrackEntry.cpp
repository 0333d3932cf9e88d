/*
 * Maps track time to animation time: 2.5 s into a 1 s animation gives 0.5 looped, 1 otherwise.
 */
#include "platform/anim/TrackEntry.h"

#include <cmath>

namespace engine {

double TrackEntry::animationTime() const {
    if (duration_ <= 0) return 0;
    if (loop) return std::fmod(trackTime_, static_cast<double>(duration_));
    return trackTime_ < duration_ ? trackTime_ : duration_;
}

}  // namespace engine
