#pragma once

#include "platform/anim/TrackAsset.h"

namespace engine {

class SignalReceiver;

// Carries signal emitters; its output binds to the object whose SignalReceiver reacts to them.
class SignalTrack final : public TrackAsset {
public:
    const std::type_info& outputType() const override;
    static void Reflect(TypeBuilder<SignalTrack>& t) { t.Base<TrackAsset>(); }
};

}  // namespace engine
