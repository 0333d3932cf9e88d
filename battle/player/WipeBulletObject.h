#pragma once

#include "bullets/AttackerAndAttackable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/ITriggerHandler2D.h"

namespace engine {
class AudioClip;
class CircleCollider2D;
class GameObject;
}  // namespace engine

namespace game {

class Player;

// A body around the fighter: whatever enters it makes the plane strike one random enemy within 10 units (for
// twice its attack); bullets touching it are not used up.
class WipeBulletObject : public AttackerAndAttackable, public engine::ITriggerHandler2D {
public:
    static constexpr float kSearchRadius = 10;

    engine::Ref<Player> mPlayer_;
    engine::Ref<engine::CircleCollider2D> mCircleCollider2DCom_;
    engine::Ref<engine::GameObject> mWipeBeginPrefab_;
    engine::Ref<engine::GameObject> mWipeEndPrefab_;
    engine::Ref<engine::AudioClip> mWipeAudioClip_;

    void DoBeAttackLogic(AttackerAndAttackable* atkObj) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static void Reflect(engine::TypeBuilder<WipeBulletObject>& t);

protected:
    void Awake() override;

private:
    void ShowEffects(Player& plane, const engine::Vector3& at);
};

}  // namespace game
