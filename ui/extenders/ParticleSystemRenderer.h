#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <map>
#include <string>

namespace game {

// Per-renderer material overrides, applied on top of the shared material.
struct MaterialPropertyBlock {
    std::map<int, float> floats;
    void SetFloat(int id, float v) { floats[id] = v; }
    float GetFloat(int id) const {
        auto it = floats.find(id);
        return it == floats.end() ? 0.0f : it->second;
    }
};

// Minimal stand-in for the engine's particle renderer: its sorting and its property overrides, which is what
// the UI aids set; nothing is drawn headless.
class ParticleSystemRenderer : public engine::Behaviour {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    float sortingFudge = 0;

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    // Stable id of a material property name, shared by every renderer.
    static int PropertyToID(const std::string& name);

    static void Reflect(engine::TypeBuilder<ParticleSystemRenderer>& t);

private:
    MaterialPropertyBlock block_;
};

}  // namespace game
