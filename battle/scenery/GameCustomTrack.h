#pragma once

#include "platform/anim/TrackAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>

namespace game {

// A timeline track whose clips send named events to the controller and may play haptic patterns.
// {"$type": "GameCustomTrack", "name": "Events", "clips": [{"start": 1, "duration": 0.1, "asset": {...}}]}
class GameCustomTrack : public engine::TrackAsset {
public:
    bool excuteInEditorMode = true;

    std::shared_ptr<engine::PlayableBehaviour> CreateTrackMixer(engine::PlayableDirector& director,
                                                                engine::GameObject* owner,
                                                                int inputCount) const override;

    static void Reflect(engine::TypeBuilder<GameCustomTrack>& t);
};

}  // namespace game
