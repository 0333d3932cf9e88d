#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/TypeRegistry.h"

#include <map>
#include <string>

namespace engine {

// A shader name and its property values; nothing is ever drawn headless.
class Material : public Object {
public:
    const std::string& shader() const { return shader_; }
    void SetShader(std::string s) { shader_ = std::move(s); }
    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    Ref<Texture2D> mainTexture() const { return mainTexture_; }
    void SetMainTexture(const Ref<Texture2D>& t) { mainTexture_ = t; }

    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { floats_[property] = v; }
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, const Color& c) { colors_[property] = c; }
    bool HasProperty(const std::string& property) const;

    static void Reflect(TypeBuilder<Material>& t);

private:
    std::string shader_ = "Sprites/Default";
    Color color_ = Color::white();
    Ref<Texture2D> mainTexture_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
};

}  // namespace engine
