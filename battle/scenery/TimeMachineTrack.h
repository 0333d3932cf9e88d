#pragma once

#include "platform/anim/TrackAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>

namespace game {

class TimeMachineClip;

// A timeline track of markers and conditional jumps, which makes a timeline loop in place until the player has
// acted. {"$type": "TimeMachineTrack", "name": "Loop", "clips": [...]}
class TimeMachineTrack : public engine::TrackAsset {
public:
    bool excuteInEditorMode = true;

    std::shared_ptr<engine::PlayableBehaviour> CreateTrackMixer(engine::PlayableDirector& director,
                                                                engine::GameObject* owner,
                                                                int inputCount) const override;
    // The editor's label of a clip: "● label", "↩ time", or the jump's marker name.
    static std::string DisplayName(const TimeMachineClip& clip);

    static void Reflect(engine::TypeBuilder<TimeMachineTrack>& t);
};

}  // namespace game
