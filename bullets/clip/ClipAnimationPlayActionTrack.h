#pragma once

#include "platform/anim/TrackAsset.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// A timeline track of play-action clips driving the ClipAnimation it is bound to.
class ClipAnimationPlayActionTrack : public engine::TrackAsset {
public:
    std::shared_ptr<engine::PlayableBehaviour> CreateTrackMixer(engine::PlayableDirector& director,
                                                                engine::GameObject* owner,
                                                                int inputCount) const override;
    const std::type_info& outputType() const override;

    static void Reflect(engine::TypeBuilder<ClipAnimationPlayActionTrack>& t) { t.Base<engine::TrackAsset>(); }
};

}  // namespace game
