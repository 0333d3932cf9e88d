#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// Marks a model renderer whose material colour and colour-change rate battle code drives: the enemies' hit
// flash (`SetFloat`) and the fighter's protect-time blink (`SetColor`). Each call acts on the renderers' own
// material copies, so one model's flash never tints another that shares its material.
class ModelMaterialNode : public engine::Behaviour {
public:
    static constexpr const char* kShaderName = "VelkCore/UnlitPlaneObject";

    engine::Ref<engine::MeshRenderer> mr;
    engine::Ref<engine::SkinnedMeshRenderer> mrSkinned;
    int mRGBChangeRateID_;
    int mColorPropertyID_;

    // "_RGBChangeRate" on each set renderer.
    void SetFloat(float v);
    // "_Color" on each set renderer.
    void SetColor(const engine::Color& c);

    ModelMaterialNode();

    static void Reflect(engine::TypeBuilder<ModelMaterialNode>& t);
};

}  // namespace game
