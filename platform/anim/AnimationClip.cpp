/*
 * Keeps a clip's events sorted by time and usable. Both loaded and run-time lists go through
 * SetEvents, while AddEvent relies on the list being sorted already.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A null object, an empty string and a zero float count as unset, so a float of 0 gives the int
// instead.
MessageArg AnimationEvent::Argument() const {
    if (Object* o = objectReferenceParameter.get()) return o;
    if (!stringParameter.empty()) return stringParameter;
    if (floatParameter != 0) return floatParameter;
    return intParameter;
}

void AnimationClip::Reflect(TypeBuilder<AnimationClip>& t) {
    t.Base<DataAsset>();
    t.Field("length", &AnimationClip::length);
    t.Field("loop", &AnimationClip::loop);
    t.Field("frameRate", &AnimationClip::frameRate);
    t.Field("events", &AnimationClip::events_);
}

void AnimationClip::Awake() {
    if (!std::isfinite(length) || length < 0) {
        Log::Errorf("AnimationClip {}: \"length\": {} is not a duration, 0 used", name(), length);
        length = 0;
    }
    // Reflect exposes events_ directly, so a loaded list is filtered and sorted here. SetEvents
    // takes its list by value, which makes passing the member itself fine.
    SetEvents(std::move(events_));
}

void AnimationClip::AddEvent(const AnimationEvent& e) {
    // upper_bound lands after equal times: adding 0.5 to 0.2, 0.5, 0.9 puts the new event third.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(at, e);
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    std::erase_if(events, [this](const AnimationEvent& e) {
        if (std::isfinite(e.time) && !e.functionName.empty()) return false;
        Log::Errorf("AnimationClip {}: an event without a function name or time is left out", name());
        return true;
    });
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    events_ = std::move(events);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::AnimationClip)
