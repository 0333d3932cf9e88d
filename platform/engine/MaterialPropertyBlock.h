#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Vector4.h"

#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Per-renderer overrides of material properties, by property id (Shader::PropertyToID). A renderer keeps a
// copy of the block given to it; its values win over the material's when drawn.
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float v) { Put(floats_, id, v); }
    void SetFloat(std::string_view name, float v);
    // Integers are kept as floats, as materials keep them.
    void SetInt(int id, int v) { SetFloat(id, static_cast<float>(v)); }
    void SetInt(std::string_view name, int v);
    void SetColor(int id, const Color& c) { Put(colors_, id, c); }
    void SetColor(std::string_view name, const Color& c);
    void SetVector(int id, const Vector4& v) { Put(vectors_, id, v); }
    void SetVector(std::string_view name, const Vector4& v);
    void SetTexture(int id, const Ref<Texture>& t) { Put(textures_, id, t); }
    void SetTexture(std::string_view name, const Ref<Texture>& t);

    // 0, clear, zero and null for properties the block does not hold.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;
    int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
    int GetInt(std::string_view name) const;
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const;
    Ref<Texture> GetTexture(int id) const;
    Ref<Texture> GetTexture(std::string_view name) const;

    bool HasFloat(int id) const { return Find(floats_, id) != nullptr; }
    bool HasColor(int id) const { return Find(colors_, id) != nullptr; }
    bool HasVector(int id) const { return Find(vectors_, id) != nullptr; }
    bool HasTexture(int id) const { return Find(textures_, id) != nullptr; }

    bool isEmpty() const { return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty(); }
    void Clear();

private:
    // A handful of properties per block: flat lists beat maps.
    template <class V>
    using List = std::vector<std::pair<int, V>>;

    template <class V>
    static void Put(List<V>& list, int id, const V& v) {
        for (auto& [key, value] : list)
            if (key == id) {
                value = v;
                return;
            }
        list.emplace_back(id, v);
    }
    template <class V>
    static const V* Find(const List<V>& list, int id) {
        for (const auto& [key, value] : list)
            if (key == id) return &value;
        return nullptr;
    }

    List<float> floats_;
    List<Color> colors_;
    List<Vector4> vectors_;
    List<Ref<Texture>> textures_;
};

}  // namespace engine
