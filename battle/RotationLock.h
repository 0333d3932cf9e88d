#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

namespace game {

// Pins its object's local rotation at every physics step, so a turning parent does not turn it (the player's
// wingman emitters keep firing along their holder's axes while the wingmen bank).
class RotationLock : public engine::Behaviour {
public:
    engine::Vector3 LockRotation() const { return mLockRotation.eulerAngles(); }
    void SetLockRotation(const engine::Vector3& euler) { mLockRotation = engine::Quaternion::Euler(euler); }

    static void Reflect(engine::TypeBuilder<RotationLock>& t);

    engine::Ref<engine::Transform> mTransform;
    engine::Quaternion mLockRotation = engine::Quaternion::identity();

protected:
    void FixedUpdate() override;
};

}  // namespace game
