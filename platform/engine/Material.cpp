/*
 * Stores material properties in one table per value type, keyed by name. Id overloads turn the id
 * back into its name and call the name overload, so the special handling of the main colour and
 * main texture sits in one place. Those two live in fields of their own, not in the tables. The
 * tables are independent: a float and a vector may share a name without touching each other.
 */
#include "platform/engine/Material.h"

#include "platform/engine/Shader.h"

namespace engine {

namespace {

constexpr std::string_view kMainColor = "_Color";
constexpr std::string_view kMainTexture = "_MainTex";

// Returns the fallback for a missing key without inserting it, so reading never makes HasProperty
// true. The maps' transparent comparison lets a string_view be searched without building a string.
template <class Map, class V>
V Lookup(const Map& map, std::string_view key, const V& fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

// Builds the key string only when the property is new; later writes reuse the existing entry.
template <class Map, class V>
void Store(Map& map, std::string_view key, const V& v) {
    auto it = map.find(key);
    if (it == map.end())
        map.emplace(std::string(key), v);
    else
        it->second = v;
}

}  // namespace

Material* Material::CreateCopy(const Material& source) {
    auto* m = Object::New<Material>();
    m->SetName(source.name());
    m->CopyPropertiesFromMaterial(source);
    return m;
}

// Replaces whole tables instead of merging: a property set here but absent from the source is gone
// afterwards. The object's name is left alone, which is why CreateCopy sets it separately.
void Material::CopyPropertiesFromMaterial(const Material& source) {
    shader_ = source.shader_;
    renderQueue_ = source.renderQueue_;
    color_ = source.color_;
    mainTexture_ = source.mainTexture_;
    floats_ = source.floats_;
    colors_ = source.colors_;
    vectors_ = source.vectors_;
    textures_ = source.textures_;
    textureOffsets_ = source.textureOffsets_;
    textureScales_ = source.textureScales_;
}

float Material::GetFloat(std::string_view property) const {
    return Lookup(floats_, property, 0.0f);
}
float Material::GetFloat(int id) const {
    return GetFloat(Shader::PropertyName(id));
}
void Material::SetFloat(std::string_view property, float v) {
    Store(floats_, property, v);
}
void Material::SetFloat(int id, float v) {
    SetFloat(Shader::PropertyName(id), v);
}

Color Material::GetColor(std::string_view property) const {
    // Keeps this name in step with color(): after SetColor("_Color", c), both ways of reading give
    // c, and colors_ gains no entry.
    if (property == kMainColor) return color_;
    return Lookup(colors_, property, Color::clear());
}
Color Material::GetColor(int id) const {
    return GetColor(Shader::PropertyName(id));
}
void Material::SetColor(std::string_view property, const Color& c) {
    if (property == kMainColor)
        color_ = c;
    else
        Store(colors_, property, c);
}
void Material::SetColor(int id, const Color& c) {
    SetColor(Shader::PropertyName(id), c);
}

Vector4 Material::GetVector(std::string_view property) const {
    return Lookup(vectors_, property, Vector4());
}
Vector4 Material::GetVector(int id) const {
    return GetVector(Shader::PropertyName(id));
}
void Material::SetVector(std::string_view property, const Vector4& v) {
    Store(vectors_, property, v);
}
void Material::SetVector(int id, const Vector4& v) {
    SetVector(Shader::PropertyName(id), v);
}

Ref<Texture> Material::GetTexture(std::string_view property) const {
    // Same routing as the main colour, so the named form and mainTexture() read one field.
    if (property == kMainTexture) return mainTexture_;
    return Lookup(textures_, property, Ref<Texture>());
}
Ref<Texture> Material::GetTexture(int id) const {
    return GetTexture(Shader::PropertyName(id));
}
void Material::SetTexture(std::string_view property, const Ref<Texture>& t) {
    if (property == kMainTexture)
        mainTexture_ = t;
    else
        Store(textures_, property, t);
}
void Material::SetTexture(int id, const Ref<Texture>& t) {
    SetTexture(Shader::PropertyName(id), t);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    // Offsets and scales have no special field, even for the main texture; the header's
    // mainTextureOffset reads this table under "_MainTex".
    return Lookup(textureOffsets_, property, Vector2::zero());
}
void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
    Store(textureOffsets_, property, offset);
}
Vector2 Material::GetTextureScale(std::string_view property) const {
    // The fallback is one, not zero, so an unset scale leaves the texture at its normal size.
    return Lookup(textureScales_, property, Vector2::one());
}
void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
    Store(textureScales_, property, scale);
}

bool Material::HasProperty(std::string_view property) const {
    // The two main properties are reported as present even if never set. Offsets and scales are
    // not consulted, so setting only a texture's scale does not make that texture name present.
    return property == kMainColor || property == kMainTexture || floats_.count(property) || colors_.count(property) ||
           vectors_.count(property) || textures_.count(property);
}
bool Material::HasProperty(int id) const {
    return HasProperty(Shader::PropertyName(id));
}

void Material::Reflect(TypeBuilder<Material>& t) {
    // A new property table has to be added both here and in CopyPropertiesFromMaterial, as each
    // lists the fields by hand.
    t.Field("shader", &Material::shader_)
        .Field("renderQueue", &Material::renderQueue_)
        .Field("color", &Material::color_)
        .Field("mainTexture", &Material::mainTexture_)
        .Field("floats", &Material::floats_)
        .Field("colors", &Material::colors_)
        .Field("vectors", &Material::vectors_)
        .Field("textures", &Material::textures_)
        .Field("textureOffsets", &Material::textureOffsets_)
        .Field("textureScales", &Material::textureScales_);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Material)
