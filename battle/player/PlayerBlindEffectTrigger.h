#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/ITriggerHandler2D.h"

namespace game {

// A 2D trigger placed in a stage: when the fighter's hit collider enters it, the battle HUD blinds the screen
// for `mBlindTime_` seconds (refresh event "ShowBlindEffect").
class PlayerBlindEffectTrigger : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    float mBlindTime_ = 2;

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static void Reflect(engine::TypeBuilder<PlayerBlindEffectTrigger>& t) {
        t.Field("mBlindTime_", &PlayerBlindEffectTrigger::mBlindTime_);
    }
};

}  // namespace game
