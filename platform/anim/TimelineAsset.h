#pragma once

#include "platform/anim/Marker.h"
#include "platform/anim/TrackAsset.h"
#include "platform/engine/DataAsset.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

// One output of a timeline: the stream named after its track, what it binds to.
struct PlayableBinding {
    std::string streamName;
    const TrackAsset* sourceObject = nullptr;
    const std::type_info* outputTargetType = &typeid(void);
};

// A timeline: tracks of clips and markers, and markers of its own. JSON data asset:
// {"$type": "TimelineAsset", "frameRate": 60, "tracks": [{"$type": "SignalTrack", "name": "Signals",
//  "markers": [{"$type": "SignalEmitter", "time": 2, "signal": "BossHp"}]}]}
// A damaged timeline (a kind nobody registered, a clip with a bad span) logs one line naming the
// asset and the key, and no director plays it.
class TimelineAsset : public DataAsset {
public:
    enum class DurationMode { BasedOnClips = 0, FixedLength = 1 };

    double frameRate = 60;
    DurationMode durationMode = DurationMode::BasedOnClips;
    double fixedDuration = 0;
    std::vector<std::shared_ptr<TrackAsset>> tracks;
    std::vector<std::shared_ptr<Marker>> markers;

    // BasedOnClips: the latest clip end or marker; FixedLength: fixedDuration.
    double duration() const;
    std::vector<PlayableBinding> outputs() const;
    const TrackAsset* FindTrack(std::string_view trackName) const;
    bool IsValid() const { return valid_; }

    static void Reflect(TypeBuilder<TimelineAsset>& t);

protected:
    void Awake() override;

private:
    bool valid_ = false;
};

}  // namespace engine
