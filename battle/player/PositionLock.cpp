/*
 * Registers only the offset and the target; mTransformCom_ and mPrePos_ are not reflected fields.
 */
#include "battle/player/PositionLock.h"

namespace game {

void PositionLock::Reflect(engine::TypeBuilder<PositionLock>& t) {
    t.Field("mLockOffset_", &PositionLock::mLockOffset_);
    t.Field("mLockTransform", &PositionLock::mLockTransform);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::PositionLock)
