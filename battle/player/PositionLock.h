#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

namespace game {

// Holds a lock target and an offset for whoever places its object (a field laser's lock mark rides on its
// target's anchor this way); it moves nothing itself.
class PositionLock : public engine::Behaviour {
public:
    engine::Vector3 mLockOffset_;
    engine::Ref<engine::Transform> mLockTransform;
    engine::Ref<engine::Transform> mTransformCom_;
    engine::Vector3 mPrePos_;

    static void Reflect(engine::TypeBuilder<PositionLock>& t);

protected:
    void Start() override { mTransformCom_ = transform(); }
};

}  // namespace game
