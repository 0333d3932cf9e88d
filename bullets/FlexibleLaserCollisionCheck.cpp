/*
 * Passes the three 2D trigger callbacks of this object on to the laser set through InitBy, so the
 * laser handles the contact itself; when the reference yields no laser, the contact is dropped.
 */
#include "bullets/FlexibleLaserCollisionCheck.h"

#include "bullets/NormalLaser.h"

namespace game {

void FlexibleLaserCollisionCheck::OnTriggerEnter2D(engine::Collider2D* other) {
    if (NormalLaser* laser = mFlexibleLaser_.get()) laser->TriggerEnter2D(other);
}

void FlexibleLaserCollisionCheck::OnTriggerStay2D(engine::Collider2D* other) {
    if (NormalLaser* laser = mFlexibleLaser_.get()) laser->TriggerStay2D(other);
}

void FlexibleLaserCollisionCheck::OnTriggerExit2D(engine::Collider2D* other) {
    if (NormalLaser* laser = mFlexibleLaser_.get()) laser->TriggerExit2D(other);
}

ENGINE_REGISTER_TYPE(FlexibleLaserCollisionCheck)

}  // namespace game
