#pragma once

#include "battle/scenery/GameCustomBehaviour.h"
#include "platform/anim/PlayableAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>

namespace game {

// A clip of the custom event track: a named event for the controller and an optional haptic pattern.
// {"$type": "GameCustomClip", "mCustomContent_": "CamRig_Stage0_Over"}
class GameCustomClip : public engine::PlayableAsset {
public:
    GameCustomBehaviour template_;
    std::string mCustomContent_;
    engine::Ref<HapticPatternAsset> hapticPatternAsset;

    std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableDirector& director,
                                                              engine::GameObject* owner) const override;

    static void Reflect(engine::TypeBuilder<GameCustomClip>& t);
};

}  // namespace game
