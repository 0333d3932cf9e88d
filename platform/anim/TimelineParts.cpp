// Small pieces of timeline assets, and the placeholders for parts of unknown kinds.
#include "platform/anim/Marker.h"
#include "platform/anim/PlayableAsset.h"
#include "platform/anim/PlayableBehaviour.h"
#include "platform/anim/SignalEmitter.h"
#include "platform/anim/TimelineClip.h"
#include "platform/anim/TrackAsset.h"

#include <algorithm>

namespace engine {

std::shared_ptr<PlayableBehaviour> TrackAsset::CreateTrackMixer(PlayableDirector&, GameObject*, int) const {
    return nullptr;
}

void TimelineClip::Reflect(TypeBuilder<TimelineClip>& t) {
    t.Field("start", &TimelineClip::start);
    t.Field("duration", &TimelineClip::duration);
    t.Field("clipIn", &TimelineClip::clipIn);
    t.Field("easeInDuration", &TimelineClip::easeInDuration);
    t.Field("easeOutDuration", &TimelineClip::easeOutDuration);
    t.Field("displayName", &TimelineClip::displayName);
    t.Field("asset", &TimelineClip::asset);
}

float TimelineClip::Weight(double t, bool closedEnd) const {
    const double e = end();
    if (t < start || t > e || (t == e && !closedEnd)) return 0;
    double w = 1;
    if (easeInDuration > 0 && t < start + easeInDuration) w = std::min(w, (t - start) / easeInDuration);
    if (easeOutDuration > 0 && t > e - easeOutDuration) w = std::min(w, (e - t) / easeOutDuration);
    return static_cast<float>(std::clamp(w, 0.0, 1.0));
}

}  // namespace engine

ENGINE_REGISTER_RECORD(engine::Marker, engine::Marker)
ENGINE_REGISTER_RECORD(engine::Marker, engine::SignalEmitter)

// Parts of an unknown kind are read as placeholders: the timeline keeps its shape and refuses to play.
ENGINE_REGISTER_RECORD_PLACEHOLDER(engine::Marker, engine::MissingMarker, "marker")
ENGINE_REGISTER_RECORD_PLACEHOLDER(engine::PlayableAsset, engine::MissingPlayableAsset, "clip asset")
ENGINE_REGISTER_RECORD_PLACEHOLDER(engine::TrackAsset, engine::MissingTrack, "track")
