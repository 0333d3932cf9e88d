#include "platform/engine/Material.h"

namespace engine {

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& property) const {
    if (property == "_Color") return color_;
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::clear() : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    return property == "_Color" || property == "_MainTex" || floats_.count(property) || colors_.count(property);
}

void Material::Reflect(TypeBuilder<Material>& t) {
    t.Field("shader", &Material::shader_)
        .Field("color", &Material::color_)
        .Field("mainTexture", &Material::mainTexture_)
        .Field("floats", &Material::floats_)
        .Field("colors", &Material::colors_);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Material)
