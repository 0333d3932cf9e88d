#include "battle/player/ModelMaterialNode.h"

#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"

namespace game {

// Property ids live for the whole process, so they are looked up once; a node made and flashed in one frame
// already has them.
ModelMaterialNode::ModelMaterialNode()
    : mRGBChangeRateID_(engine::Shader::PropertyToID("_RGBChangeRate")),
      mColorPropertyID_(engine::Shader::PropertyToID("_Color")) {}

void ModelMaterialNode::SetFloat(float v) {
    if (mr)
        if (auto m = mr->material()) m->SetFloat(mRGBChangeRateID_, v);
    if (mrSkinned)
        if (auto m = mrSkinned->material()) m->SetFloat(mRGBChangeRateID_, v);
}

void ModelMaterialNode::SetColor(const engine::Color& c) {
    if (mr)
        if (auto m = mr->material()) m->SetColor(mColorPropertyID_, c);
    if (mrSkinned)
        if (auto m = mrSkinned->material()) m->SetColor(mColorPropertyID_, c);
}

void ModelMaterialNode::Reflect(engine::TypeBuilder<ModelMaterialNode>& t) {
    t.Field("mr", &ModelMaterialNode::mr);
    t.Field("mrSkinned", &ModelMaterialNode::mrSkinned);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::ModelMaterialNode)
