#pragma once

#include "platform/anim/Marker.h"
#include "platform/anim/TimelineClip.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class GameObject;
class PlayableBehaviour;
class PlayableDirector;

// A track of a timeline: polymorphic record of clips and markers. Its name is its output's stream
// name, which a director binds to an object. Custom tracks derive from it and make their mixer.
class TrackAsset {
public:
    virtual ~TrackAsset() = default;

    std::string name;
    bool muted = false;
    std::vector<TimelineClip> clips;
    std::vector<std::shared_ptr<Marker>> markers;

    // The mixer of this track in a director's graph, with one input per clip; null: a mixer
    // that does nothing.
    virtual std::shared_ptr<PlayableBehaviour> CreateTrackMixer(PlayableDirector& director, GameObject* owner,
                                                                int inputCount) const;
    // What the track's output binds to (typeid(void): nothing).
    virtual const std::type_info& outputType() const { return typeid(void); }

    static void Reflect(TypeBuilder<TrackAsset>& t) {
        t.Field("name", &TrackAsset::name);
        t.Field("muted", &TrackAsset::muted);
        t.Field("clips", &TrackAsset::clips);
        t.Field("markers", &TrackAsset::markers);
    }
};

// Stands in for a track of an unregistered kind; its timeline refuses to play.
class MissingTrack final : public TrackAsset {
public:
    std::string missingType;
};

}  // namespace engine
