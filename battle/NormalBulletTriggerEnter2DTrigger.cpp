/*
 * Passes each trigger entry on this object to the bullet in mTaget_; with no bullet there, the
 * contact is dropped.
 */
#include "battle/NormalBulletTriggerEnter2DTrigger.h"

#include "bullets/NormalBullet.h"

namespace game {

void NormalBulletTriggerEnter2DTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
    if (NormalBullet* bullet = mTaget_.get()) bullet->TriggerEnter2D(other);
}

void NormalBulletTriggerEnter2DTrigger::Reflect(engine::TypeBuilder<NormalBulletTriggerEnter2DTrigger>& t) {
    t.Field("mTaget_", &NormalBulletTriggerEnter2DTrigger::mTaget_);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::NormalBulletTriggerEnter2DTrigger)
