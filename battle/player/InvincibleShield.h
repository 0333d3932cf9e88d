#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/ITriggerHandler2D.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class ParticleSystemExtend;

// The shield of the fighter's invincible phases: it swallows the enemy bullets that reach it, bursts at the end
// and leaves when its burst has played.
class InvincibleShield : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    engine::Ref<engine::ParticleSystem> mHoldPS_;
    engine::Ref<engine::ParticleSystem> mExplodePS_;
    engine::Ref<ParticleSystemExtend> mPS_Extend_;

    // Hides the glow and shows the burst.
    void SheildExplode();
    // Grows from 0 to its scale in 0.3 s.
    void SheildEnlargeIn();
    // Bursts 0.5 s before `time` runs out (at once for 0.5 s or less: after `time`), in game time.
    void SetInvincibleTime(float time);
    engine::Routine WaitToExplode(float time);

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static void Reflect(engine::TypeBuilder<InvincibleShield>& t);

protected:
    void Awake() override;
};

}  // namespace game
