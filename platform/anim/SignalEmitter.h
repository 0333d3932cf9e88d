#pragma once

#include "platform/anim/Marker.h"

#include <string>

namespace engine {

// A marker that raises a signal on the track's bound object (its SignalReceiver), or on the
// director's object for a marker of the timeline itself. `retroactive`: also fired when playback
// starts past it. `emitOnce`: not raised again when a loop re-arms the markers.
class SignalEmitter final : public Marker {
public:
    std::string signal;
    bool retroactive = false;
    bool emitOnce = false;

    static void Reflect(TypeBuilder<SignalEmitter>& t) {
        t.Base<Marker>();
        t.Field("signal", &SignalEmitter::signal);
        t.Field("retroactive", &SignalEmitter::retroactive);
        t.Field("emitOnce", &SignalEmitter::emitOnce);
    }
};

}  // namespace engine
