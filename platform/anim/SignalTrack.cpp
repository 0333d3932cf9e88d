/*
 * Makes SignalReceiver the output type of signal tracks and registers the track record.
 */
#include "platform/anim/SignalTrack.h"

#include "platform/anim/SignalReceiver.h"

namespace engine {

const std::type_info& SignalTrack::outputType() const {
    return typeid(SignalReceiver);
}

}  // namespace engine

ENGINE_REGISTER_RECORD(engine::TrackAsset, engine::SignalTrack)
