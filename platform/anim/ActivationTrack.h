#pragma once

#include "platform/anim/TrackAsset.h"

namespace engine {

// Keeps its bound object active while one of its clips has weight, inactive otherwise. When the
// director stops, the object takes `postPlaybackState`.
class ActivationTrack final : public TrackAsset {
public:
    enum class PostPlaybackState { Active = 0, Inactive = 1, Revert = 2, LeaveAsIs = 3 };
    PostPlaybackState postPlaybackState = PostPlaybackState::LeaveAsIs;

    std::shared_ptr<PlayableBehaviour> CreateTrackMixer(PlayableDirector& director, GameObject* owner,
                                                        int inputCount) const override;
    const std::type_info& outputType() const override;

    static void Reflect(TypeBuilder<ActivationTrack>& t);
};

}  // namespace engine
