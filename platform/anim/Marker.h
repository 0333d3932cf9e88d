#pragma once

#include "platform/engine/TypeRegistry.h"

#include <string>

namespace engine {

// A point on a timeline (on a track, or on the timeline itself): a time and a name. Polymorphic
// record ({"$type": "Marker", "time": 1.5, "name": "boss"}); the director reports each one as
// playback passes it.
class Marker {
public:
    virtual ~Marker() = default;

    double time = 0;
    std::string name;

    static void Reflect(TypeBuilder<Marker>& t) {
        t.Field("time", &Marker::time);
        t.Field("name", &Marker::name);
    }
};

// Stands in for a marker of an unregistered kind; its timeline refuses to play.
class MissingMarker final : public Marker {
public:
    std::string missingType;
};

}  // namespace engine
