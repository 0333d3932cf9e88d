/*
 * Checks a timeline once in Awake and answers queries about its length, outputs and tracks. The
 * check walks the timeline's own markers, then each track's markers and clips, and stops at the
 * first problem; the outcome is what IsValid reports. The queries don't consult that outcome, so
 * they skip null tracks and markers themselves.
 */
#include "platform/anim/TimelineAsset.h"

#include "platform/engine/EnumNames.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_ENUM_NAMES(TimelineAsset::DurationMode, {{"BasedOnClips", TimelineAsset::DurationMode::BasedOnClips},
                                                         {"FixedLength", TimelineAsset::DurationMode::FixedLength}});

void TimelineAsset::Reflect(TypeBuilder<TimelineAsset>& t) {
    t.Base<DataAsset>();
    t.Field("frameRate", &TimelineAsset::frameRate);
    t.Field("durationMode", &TimelineAsset::durationMode);
    t.Field("fixedDuration", &TimelineAsset::fixedDuration);
    t.Field("tracks", &TimelineAsset::tracks);
    t.Field("markers", &TimelineAsset::markers);
}

namespace {

bool Finite(double v) {
    return std::isfinite(v);
}

// The first problem found; a problem its kind reader has already logged stays silent here.
struct Findings {
    // Empty means nothing wrong so far; the first text stored is kept and later ones are ignored.
    std::string problem;
    bool silent = false;
    bool ok() const { return problem.empty(); }
    void Bad(std::string what) {
        if (ok()) problem = std::move(what);
    }
    void AlreadyLogged() {
        // The "?" is never printed: it only makes ok() false, and `silent` keeps Awake from
        // logging it.
        if (ok()) problem = "?", silent = true;
    }
    void Markers(const std::vector<std::shared_ptr<Marker>>& markers, const std::string& where) {
        for (std::size_t i = 0; ok() && i < markers.size(); ++i) {
            const Marker* m = markers[i].get();
            if (!m)
                Bad(fmt::format("{}markers[{}]: no marker", where, i));
            else if (dynamic_cast<const MissingMarker*>(m))
                AlreadyLogged();
            else if (!Finite(m->time) || m->time < 0)
                Bad(fmt::format("{}markers[{}]: bad time {}", where, i, m->time));
        }
    }
    void Clip(const TimelineClip& clip, const std::string& where) {
        // A clip without an asset passes this test, since dynamic_cast of a null pointer gives
        // null.
        if (dynamic_cast<const MissingPlayableAsset*>(clip.asset.get()))
            AlreadyLogged();
        else if (!Finite(clip.start) || !Finite(clip.duration) || clip.start < 0 || clip.duration < 0 ||
                 !Finite(clip.clipIn) || !Finite(clip.easeInDuration) || !Finite(clip.easeOutDuration))
            Bad(fmt::format("{}: bad span (start {}, duration {})", where, clip.start, clip.duration));
    }
};

}  // namespace

void TimelineAsset::Awake() {
    // A bad frame rate is replaced and does not make the timeline invalid.
    if (!Finite(frameRate) || frameRate <= 0) frameRate = 60;
    Findings f;
    f.Markers(markers, "");
    for (std::size_t i = 0; f.ok() && i < tracks.size(); ++i) {
        const TrackAsset* track = tracks[i].get();
        const std::string where = fmt::format("tracks[{}]", i);
        if (!track) {
            f.Bad(where + ": no track");
        } else if (dynamic_cast<const MissingTrack*>(track)) {
            f.AlreadyLogged();
        } else {
            // The prefix makes the message a path into the JSON, such as "tracks[2].markers[0]:
            // bad time -1".
            f.Markers(track->markers, where + ".");
            for (std::size_t c = 0; f.ok() && c < track->clips.size(); ++c)
                f.Clip(track->clips[c], fmt::format("{}.clips[{}]", where, c));
        }
    }
    valid_ = f.ok();
    if (!valid_ && !f.silent) Log::Errorf("Timeline {}: {}", name(), f.problem);
}

double TimelineAsset::duration() const {
    // A fixed length of -3, NaN or infinity gives 0.
    if (durationMode == DurationMode::FixedLength) return std::max(0.0, Finite(fixedDuration) ? fixedDuration : 0.0);
    double d = 0;
    // Starting from 0, an empty timeline lasts 0 s. With a marker at 2 and a clip that starts at 1
    // and lasts 4, the result is 5. Muted tracks count too.
    for (const auto& m : markers)
        if (m) d = std::max(d, m->time);
    for (const auto& track : tracks) {
        if (!track) continue;
        for (const TimelineClip& c : track->clips) d = std::max(d, c.end());
        for (const auto& m : track->markers)
            if (m) d = std::max(d, m->time);
    }
    return d;
}

std::vector<PlayableBinding> TimelineAsset::outputs() const {
    std::vector<PlayableBinding> out;
    // Each binding points at a track held by this asset, so it is usable only while that track
    // lives.
    for (const auto& track : tracks)
        if (track) out.push_back({track->name, track.get(), &track->outputType()});
    return out;
}

// Names are compared exactly, and the first of several tracks with the same name wins.
const TrackAsset* TimelineAsset::FindTrack(std::string_view trackName) const {
    for (const auto& track : tracks)
        if (track && track->name == trackName) return track.get();
    return nullptr;
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::TimelineAsset)
