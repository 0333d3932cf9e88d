// The kind readers and small pieces of timeline assets.
#include "platform/anim/Marker.h"
#include "platform/anim/PlayableAsset.h"
#include "platform/anim/PlayableBehaviour.h"
#include "platform/anim/SignalEmitter.h"
#include "platform/anim/TimelineClip.h"
#include "platform/anim/TrackAsset.h"
#include "platform/engine/KindReading.h"

#include <algorithm>

namespace engine {

template <>
void ReadPolymorphic<Marker>(const nlohmann::json& j, std::shared_ptr<Marker>& out, ReadContext& ctx) {
    detail::ReadKindOrMissing<Marker, MissingMarker>(j, out, ctx, "marker");
}

template <>
void ReadPolymorphic<PlayableAsset>(const nlohmann::json& j, std::shared_ptr<PlayableAsset>& out, ReadContext& ctx) {
    detail::ReadKindOrMissing<PlayableAsset, MissingPlayableAsset>(j, out, ctx, "clip asset");
}

template <>
void ReadPolymorphic<TrackAsset>(const nlohmann::json& j, std::shared_ptr<TrackAsset>& out, ReadContext& ctx) {
    detail::ReadKindOrMissing<TrackAsset, MissingTrack>(j, out, ctx, "track");
}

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
