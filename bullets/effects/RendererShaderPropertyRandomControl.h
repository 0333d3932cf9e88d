#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TypeRegistry.h"

#include <optional>
#include <string>

namespace game {

// Every period sets a shader float of its renderer to a random whole number 0 .. mMaxVal_ - 1, through a
// property block.
class RendererShaderPropertyRandomControl : public engine::Behaviour {
public:
    std::string mPropertyName_;
    int mMaxVal_ = 1;
    float mChangeTime_ = 0;
    float mTimer_ = 0;

    static void Reflect(engine::TypeBuilder<RendererShaderPropertyRandomControl>& t);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Renderer> mRenderer_;
    int mPropertyID_ = 0;
    std::optional<engine::MaterialPropertyBlock> mMaterialPropertyBlock_;
};

}  // namespace game
