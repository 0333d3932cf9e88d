#pragma once

#include "platform/anim/PlayableAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>

namespace engine {

// A span of a track: [start, start + duration) in timeline seconds, its asset, and optional
// linear ease-in and ease-out ramps of its weight.
struct TimelineClip {
    double start = 0;
    double duration = 0;
    double clipIn = 0;  // seconds into the asset at the clip's start
    double easeInDuration = 0;
    double easeOutDuration = 0;
    // The editor's label; a track may set it while its mixer is made, so it is not part of the clip's data.
    mutable std::string displayName;
    std::shared_ptr<PlayableAsset> asset;

    double end() const { return start + duration; }
    // The weight at timeline time t; `closedEnd` also counts t == end (the timeline held at its end).
    float Weight(double t, bool closedEnd) const;
    // The time within the asset at timeline time t.
    double LocalTime(double t) const { return t - start + clipIn; }

    static void Reflect(TypeBuilder<TimelineClip>& t);
};

}  // namespace engine
