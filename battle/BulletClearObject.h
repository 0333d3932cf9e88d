#pragma once

#include "controller/links/IBulletClearObject.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

// The screen wipe that removes all enemy fire (a boss's death, a flying skill pickup reaching the plane): loose
// emitters and groups go, every bullet goes back to the pool, and the wipe body swells once before the object
// returns to its pool. The fighter's weapons (tagged "PlayerEmitterGroup") are spared.
class BulletClearObject : public engine::Behaviour, public IBulletClearObject {
public:
    static constexpr const char* kPlayerEmitterTag = "PlayerEmitterGroup";

    engine::Ref<engine::GameObject> mColliderObject_;
    engine::Vector3 mScaleValue_{5, 5, 5};
    float mDuration_ = 1;
    // The swell's ease; without keys the tween's default ease.
    engine::AnimationCurve mScaleCurve_;

    // Callers place the object first.
    void Execute() override;

    static void Reflect(engine::TypeBuilder<BulletClearObject>& t);
};

}  // namespace game
