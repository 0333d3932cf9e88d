/*
 * Fills a placeholder object with an effect when it awakes, and ties the effect's end back to that
 * placeholder.
 */
#include "bullets/effects/ParticleSystemExtendLoader.h"

#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"

namespace game {

void ParticleSystemExtendLoader::Awake() {
    // Hiding does not end the method: the copy is still made and waits under the inactive object.
    if (mInvisibleFirst_) gameObject()->SetActive(false);
    if (!mParticleSystemExtend_) return;
    ParticleSystemExtend* copy = engine::Object::Instantiate(mParticleSystemExtend_.get(), transform());
    if (!copy) return;
    engine::Transform* t = copy->transform();
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
    // ParticleSystemExtend::Target returns this object from now on; otherwise the end mode would
    // act on the copy and leave its holder behind.
    copy->mPoolObject_ = gameObject();
}

void ParticleSystemExtendLoader::Reflect(engine::TypeBuilder<ParticleSystemExtendLoader>& t) {
    t.Field("mParticleSystemExtend_", &ParticleSystemExtendLoader::mParticleSystemExtend_);
    t.Field("mInvisibleFirst_", &ParticleSystemExtendLoader::mInvisibleFirst_);
}

ENGINE_REGISTER_TYPE(ParticleSystemExtendLoader)

}  // namespace game
