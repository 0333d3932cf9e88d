#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

namespace game {

// Places a copy of a particle template beside its own object when that object wakes.
class ParticleLoader : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> mParticle;
    engine::Vector3 mLocalPosition;
    // Euler angles in degrees.
    engine::Vector3 mRotate;
    engine::Vector3 mLocalScale;

    static void Reflect(engine::TypeBuilder<ParticleLoader>& t);

protected:
    void Awake() override;
};

}  // namespace game
