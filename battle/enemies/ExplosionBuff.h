#pragma once

#include "bullets/BufCreator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <vector>

namespace game {

class Enemy;

// The charge of an explosive enemy (kind 10): armed at the enemy's creation from its row's link to table 8,
// it bursts once when its enemy dies and hurts the enemies around it with the player's attack, with the
// linked element's effect when the row is one of 19 to 22. An enemy removed without dying (its wave cleared
// away, the scene torn down) does not burst.
class ExplosionBuff : public engine::Behaviour {
public:
    // The five model variants: fire, ice, electric, poison and plain.
    std::vector<engine::Ref<engine::GameObject>> mModelObjects_;
    float mDamageRadius_ = 0;
    engine::Ref<Enemy> mOwner_;
    std::int32_t mAtkPercent_ = 0;
    BufCreator mBuff_;
    std::int32_t mLinkIndex_ = -1;
    engine::Ref<engine::GameObject> mEffectParticlePrefab_;

    void InitWith(int EnemyDataIndex, Enemy* o);
    // Shows the model of `mLinkIndex_` and hides the others.
    void ChangeBuff();
    // The burst itself (the owner's death calls it).
    void Burst();
    bool HasBurst() const { return mBurst_; }

    static void Reflect(engine::TypeBuilder<ExplosionBuff>& t);

private:
    std::size_t ModelEntry() const;

    engine::Subscription mOwnerDeath_;
    bool mBurst_ = false;
};

}  // namespace game
