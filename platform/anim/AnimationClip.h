#pragma once

#include "platform/anim/AnimationEvent.h"
#include "platform/engine/DataAsset.h"

#include <vector>

namespace engine {

// A clip, headless: its length, whether it loops, and the events placed on it. Shared by every
// animator whose controller lists it, so an event added at run time reaches all of them.
// {"$type": "AnimationClip", "length": 1.2, "loop": true, "events": [...]}
class AnimationClip : public DataAsset {
public:
    float length = 0;
    bool loop = false;
    float frameRate = 60;

    bool isLooping() const { return loop; }
    // In time order (stable for equal times).
    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(const AnimationEvent& e);
    void SetEvents(std::vector<AnimationEvent> events);

    static void Reflect(TypeBuilder<AnimationClip>& t);

protected:
    void Awake() override;

private:
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
