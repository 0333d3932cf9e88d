#pragma once

#include "bullets/effects/ParticleSystemExtend.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// Places a copy of an effect template under its own object; the copy's end pools, hides or destroys this
// object instead of itself.
class ParticleSystemExtendLoader : public engine::Behaviour {
public:
    engine::Ref<ParticleSystemExtend> mParticleSystemExtend_;
    bool mInvisibleFirst_ = false;

    static void Reflect(engine::TypeBuilder<ParticleSystemExtendLoader>& t);

protected:
    void Awake() override;
};

}  // namespace game
