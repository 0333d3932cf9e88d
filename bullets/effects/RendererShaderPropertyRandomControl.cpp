/*
 * Feeds a renderer random shader values on a countdown. Start looks up the renderer and property
 * and fills the timer; Update counts down, then writes a value and refills it.
 */
#include "bullets/effects/RendererShaderPropertyRandomControl.h"

#include "platform/engine/Random.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"

namespace game {

void RendererShaderPropertyRandomControl::Start() {
    mRenderer_ = GetComponent<engine::Renderer>();
    if (mRenderer_) {
        mPropertyID_ = engine::Shader::PropertyToID(mPropertyName_);
        mMaterialPropertyBlock_.emplace();
    }
    // Overwrites any timer value set earlier, so the first change waits a full period.
    mTimer_ = mChangeTime_;
}

void RendererShaderPropertyRandomControl::Update() {
    if (!mRenderer_) return;
    // The frame that uses up the timer still returns, and the next one writes. With a period of
    // 0.05 and 0.02 s frames the timer goes 0.03, 0.01, -0.01, and the fourth Update sets the
    // value.
    if (mTimer_ > 0) {
        mTimer_ -= static_cast<float>(engine::Time::deltaTime());
        return;
    }
    mTimer_ = mChangeTime_;
    if (!mMaterialPropertyBlock_) return;
    mMaterialPropertyBlock_->SetFloat(mPropertyID_, static_cast<float>(engine::Random::Range(0, mMaxVal_)));
    mRenderer_->SetPropertyBlock(*mMaterialPropertyBlock_);
}

void RendererShaderPropertyRandomControl::Reflect(engine::TypeBuilder<RendererShaderPropertyRandomControl>& t) {
    using R = RendererShaderPropertyRandomControl;
    t.Field("mPropertyName_", &R::mPropertyName_);
    t.Field("mMaxVal_", &R::mMaxVal_);
    t.Field("mChangeTime_", &R::mChangeTime_);
    t.Field("mTimer_", &R::mTimer_);
}

ENGINE_REGISTER_TYPE(RendererShaderPropertyRandomControl)

}  // namespace game
