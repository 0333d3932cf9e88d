/*
 * Instantiates the referenced template when the object wakes and gives the copy the stored local
 * position, rotation and scale.
 */
#include "framework/data/ParticleLoader.h"

#include "platform/engine/Transform.h"

namespace game {

void ParticleLoader::Awake() {
    if (!mParticle) return;
    engine::GameObject* copy = Instantiate(mParticle);
    if (!copy) return;
    // The parent comes first because the local values set below are relative to it. The copy
    // becomes a sibling of this object, not its child.
    copy->transform()->SetParent(transform()->parent(), false);
    copy->transform()->SetLocalPosition(mLocalPosition);
    copy->transform()->SetLocalEulerAngles(mRotate);
    copy->transform()->SetLocalScale(mLocalScale);
}

void ParticleLoader::Reflect(engine::TypeBuilder<ParticleLoader>& t) {
    t.Field("mParticle", &ParticleLoader::mParticle);
    t.Field("mLocalPosition", &ParticleLoader::mLocalPosition);
    t.Field("mRotate", &ParticleLoader::mRotate);
    t.Field("mLocalScale", &ParticleLoader::mLocalScale);
}

ENGINE_REGISTER_TYPE(ParticleLoader)

}  // namespace game
