/*
 * Writes mLockRotation into the transform at each FixedUpdate, replacing any local turn made since
 * the last one.
 */
#include "battle/RotationLock.h"

namespace game {

void RotationLock::Reflect(engine::TypeBuilder<RotationLock>& t) {
    t.Field("mLockRotation", &RotationLock::mLockRotation);
}

void RotationLock::FixedUpdate() {
    if (!mTransform) mTransform = transform();
    mTransform->SetLocalRotation(mLockRotation);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::RotationLock)
