#pragma once

#include "bullets/effects/HapticPatternAsset.h"
#include "platform/anim/PlayableBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// A clip of the custom event track as it plays: the event it hands to the controller and the haptic pattern
// it plays, once per run of the timeline.
class GameCustomBehaviour : public engine::PlayableBehaviour {
public:
    std::string mCustomContent_;
    engine::Ref<HapticPatternAsset> hapticPatternAsset;
    bool clipExecuted = false;

    static void Reflect(engine::TypeBuilder<GameCustomBehaviour>& t);
};

}  // namespace game
