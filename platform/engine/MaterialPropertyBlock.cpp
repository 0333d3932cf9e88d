/*
 * Implements the name-based side of the block by turning each name into its id and calling the id
 * overload, so a value set by name can be read by id and the reverse. Unlike a material, the block
 * gives no name a field of its own: "_Color" is an entry like the rest.
 */
#include "platform/engine/MaterialPropertyBlock.h"

#include "platform/engine/Shader.h"

namespace engine {

void MaterialPropertyBlock::SetFloat(std::string_view name, float v) {
    SetFloat(Shader::PropertyToID(name), v);
}
void MaterialPropertyBlock::SetInt(std::string_view name, int v) {
    SetInt(Shader::PropertyToID(name), v);
}
void MaterialPropertyBlock::SetColor(std::string_view name, const Color& c) {
    SetColor(Shader::PropertyToID(name), c);
}
void MaterialPropertyBlock::SetVector(std::string_view name, const Vector4& v) {
    SetVector(Shader::PropertyToID(name), v);
}
void MaterialPropertyBlock::SetTexture(std::string_view name, const Ref<Texture>& t) {
    SetTexture(Shader::PropertyToID(name), t);
}

float MaterialPropertyBlock::GetFloat(int id) const {
    // Null means the id is not held. A stored 0 and a missing value both read as 0 here; HasFloat
    // tells them apart.
    const float* v = Find(floats_, id);
    return v ? *v : 0.0f;
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}
int MaterialPropertyBlock::GetInt(std::string_view name) const {
    return GetInt(Shader::PropertyToID(name));
}
Color MaterialPropertyBlock::GetColor(int id) const {
    const Color* v = Find(colors_, id);
    return v ? *v : Color::clear();
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}
Vector4 MaterialPropertyBlock::GetVector(int id) const {
    const Vector4* v = Find(vectors_, id);
    return v ? *v : Vector4();
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}
Ref<Texture> MaterialPropertyBlock::GetTexture(int id) const {
    // The pointer leads into the list and a later insertion may move it, so the value is copied
    // out at once.
    const Ref<Texture>* v = Find(textures_, id);
    return v ? *v : Ref<Texture>();
}
Ref<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}

// Leaves isEmpty() true while the vectors keep their capacity, so a block refilled repeatedly need
// not allocate again.
void MaterialPropertyBlock::Clear() {
    floats_.clear();
    colors_.clear();
    vectors_.clear();
    textures_.clear();
}

}  // namespace engine
