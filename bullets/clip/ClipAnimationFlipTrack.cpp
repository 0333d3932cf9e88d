/*
 * Names ClipAnimation as the flip track's output type and registers the track with the engine.
 */
#include "bullets/clip/ClipAnimationFlipTrack.h"

#include "bullets/clip/ClipAnimation.h"

namespace game {

const std::type_info& ClipAnimationFlipTrack::outputType() const {
    return typeid(ClipAnimation);
}

}  // namespace game

ENGINE_REGISTER_RECORD(engine::TrackAsset, game::ClipAnimationFlipTrack)
