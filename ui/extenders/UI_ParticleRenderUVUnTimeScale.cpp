/*
 * Writes the real time since startup into one float property of the particle renderer on every
 * update. Start looks up the renderer and the property id once; without a particle system it sets
 * up nothing, and Update returns while there is no renderer.
 */
#include "ui/extenders/UI_ParticleRenderUVUnTimeScale.h"

#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"

namespace game {

void UI_ParticleRenderUVUnTimeScale::Start() {
    if (!mPs_) return;
    mRenderer_ = mPs_->renderer();
    mPropertyID_ = engine::Shader::PropertyToID(mPropertyName_);
    mMaterialPropertyBlock_ = engine::MaterialPropertyBlock{};
}

void UI_ParticleRenderUVUnTimeScale::Update() {
    if (!mRenderer_) return;
    mMaterialPropertyBlock_.SetFloat(mPropertyID_, static_cast<float>(engine::Time::realtimeSinceStartup()));
    // The block overrides the value for this renderer alone, so a material shared with others
    // stays unchanged.
    mRenderer_->SetPropertyBlock(mMaterialPropertyBlock_);
}

void UI_ParticleRenderUVUnTimeScale::Reflect(engine::TypeBuilder<UI_ParticleRenderUVUnTimeScale>& t) {
    t.Field("mPs_", &UI_ParticleRenderUVUnTimeScale::mPs_);
    t.Field("mPropertyName_", &UI_ParticleRenderUVUnTimeScale::mPropertyName_);
}

ENGINE_REGISTER_TYPE(UI_ParticleRenderUVUnTimeScale);

}  // namespace game
