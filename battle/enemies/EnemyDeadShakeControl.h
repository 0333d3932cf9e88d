#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

namespace game {

// The camera shake of this enemy's death, in place of the default one.
class EnemyDeadShakeControl : public engine::Behaviour {
public:
    float mDuration_ = 0.4f;
    engine::Vector3 mShakePositionOffset_{0.01f, 0.01f, 0.01f};
    float mShakeRotationStrength_ = 0.1f;

    static void Reflect(engine::TypeBuilder<EnemyDeadShakeControl>& t);
};

}  // namespace game
