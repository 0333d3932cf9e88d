#pragma once

#include "platform/engine/Event.h"

#include <string>

namespace engine {

class AnimationState;

// One animation playing, or queued, on a track of an animation state. Owned by the state: valid
// until its End event has run.
class TrackEntry {
public:
    const std::string& animationName() const { return animation_; }
    float duration() const { return duration_; }
    int trackIndex() const { return track_; }
    bool loop = false;
    float timeScale = 1;
    // Seconds before a queued entry starts, counted on the previous entry's track time.
    float delay = 0;

    // Seconds since the entry started (scaled by its and the state's time scale).
    double trackTime() const { return trackTime_; }
    // Time within the animation: wrapped for loops, held at the end otherwise.
    double animationTime() const;
    bool IsComplete() const { return completions_ > 0; }
    int completions() const { return completions_; }
    TrackEntry* next() const { return next_; }

    // This entry's own events, after the state's.
    Event<TrackEntry*> Start;
    Event<TrackEntry*> Complete;
    Event<TrackEntry*> End;

private:
    friend class AnimationState;
    std::string animation_;
    float duration_ = 0;
    int track_ = 0;
    double trackTime_ = 0;
    int completions_ = 0;
    TrackEntry* next_ = nullptr;  // queued after this one
};

}  // namespace engine
