#pragma once

#include "platform/anim/TrackAsset.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// A timeline track of flip clips, bound to a ClipAnimation; it needs no mixer.
class ClipAnimationFlipTrack : public engine::TrackAsset {
public:
    const std::type_info& outputType() const override;

    static void Reflect(engine::TypeBuilder<ClipAnimationFlipTrack>& t) { t.Base<engine::TrackAsset>(); }
};

}  // namespace game
