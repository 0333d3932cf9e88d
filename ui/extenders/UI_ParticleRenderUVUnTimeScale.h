#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/anim/ParticleSystemRenderer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// Drives a material property of the particles with real time, so their texture scroll ignores pause and slow
// motion.
class UI_ParticleRenderUVUnTimeScale : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> mPs_;
    std::string mPropertyName_;
    engine::Ref<engine::ParticleSystemRenderer> mRenderer_;
    int mPropertyID_ = 0;
    engine::MaterialPropertyBlock mMaterialPropertyBlock_;

    static void Reflect(engine::TypeBuilder<UI_ParticleRenderUVUnTimeScale>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
