#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// Registers its scene object with the controller under a fixed name while it lives, so battle code finds
// scene parts ("BattleShowCanvas", "EffectNode", "MainAudioSource" and the rest) by name.
class GameMangerRegister : public engine::Behaviour {
public:
    std::string mRegisterName_;
    // Deactivates the object once it is registered.
    bool mAfterRegisterInactive_ = false;

    static void Reflect(engine::TypeBuilder<GameMangerRegister>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
