#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector4.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// A shader name and its property values; nothing is ever drawn headless. Properties are stored by name;
// the id overloads go through Shader::PropertyToID. "_Color" is the main colour and "_MainTex" the main
// texture, whichever way they are set.
class Material : public Object {
public:
    Material() = default;
    // A copy of `source`'s shader and properties (what a renderer's instance material starts as).
    static Material* CreateCopy(const Material& source);
    void CopyPropertiesFromMaterial(const Material& source);

    const std::string& shader() const { return shader_; }
    void SetShader(std::string s) { shader_ = std::move(s); }
    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int q) { renderQueue_ = q; }

    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    Ref<Texture> mainTexture() const { return mainTexture_; }
    void SetMainTexture(const Ref<Texture>& t) { mainTexture_ = t; }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& o) { SetTextureOffset("_MainTex", o); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& s) { SetTextureScale("_MainTex", s); }

    // Unset properties read 0, clear, zero, null; texture scales read (1, 1).
    float GetFloat(std::string_view property) const;
    float GetFloat(int id) const;
    void SetFloat(std::string_view property, float v);
    void SetFloat(int id, float v);
    // Integers are stored as floats.
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
    void SetInt(std::string_view property, int v) { SetFloat(property, static_cast<float>(v)); }
    void SetInt(int id, int v) { SetFloat(id, static_cast<float>(v)); }
    Color GetColor(std::string_view property) const;
    Color GetColor(int id) const;
    void SetColor(std::string_view property, const Color& c);
    void SetColor(int id, const Color& c);
    Vector4 GetVector(std::string_view property) const;
    Vector4 GetVector(int id) const;
    void SetVector(std::string_view property, const Vector4& v);
    void SetVector(int id, const Vector4& v);
    Ref<Texture> GetTexture(std::string_view property) const;
    Ref<Texture> GetTexture(int id) const;
    void SetTexture(std::string_view property, const Ref<Texture>& t);
    void SetTexture(int id, const Ref<Texture>& t);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& offset);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale);

    bool HasProperty(std::string_view property) const;
    bool HasProperty(int id) const;

    static void Reflect(TypeBuilder<Material>& t);

private:
    template <class V>
    using Table = std::map<std::string, V, std::less<>>;

    std::string shader_ = "Sprites/Default";
    int renderQueue_ = -1;  // the shader's own
    Color color_ = Color::white();
    Ref<Texture> mainTexture_;
    Table<float> floats_;
    Table<Color> colors_;
    Table<Vector4> vectors_;
    Table<Ref<Texture>> textures_;
    Table<Vector2> textureOffsets_;
    Table<Vector2> textureScales_;
};

}  // namespace engine
