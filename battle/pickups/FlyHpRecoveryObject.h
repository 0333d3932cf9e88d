#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// A healing orb left by a dying enemy ("ScenePrefab/HpRecoverObject"): from the moment it is enabled it flies
// to the plane, ever faster, heals it on arrival and is gone.
class FlyHpRecoveryObject : public engine::Behaviour {
public:
    static constexpr const char* kRecoverySound = "Sounds/recovery";

    // What one orb heals, from the player model's values (0 without a model).
    static int HealAmount();

    static void Reflect(engine::TypeBuilder<FlyHpRecoveryObject>&) {}

    bool mIsCollected_ = false;
    float mCollectSpeed_ = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Collected();
};

}  // namespace game
