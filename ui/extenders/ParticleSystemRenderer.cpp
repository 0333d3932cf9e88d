/*
 * Hands out ids for material property names and registers the renderer with its sorting fields.
 */
#include "ui/extenders/ParticleSystemRenderer.h"

#include <unordered_map>

namespace game {

int ParticleSystemRenderer::PropertyToID(const std::string& name) {
    static std::unordered_map<std::string, int> ids;
    // The size is read before the insertion, so new names get 1, 2, 3 and so on; a known name
    // keeps its first id.
    auto [it, added] = ids.try_emplace(name, static_cast<int>(ids.size()) + 1);
    return it->second;
}

void ParticleSystemRenderer::Reflect(engine::TypeBuilder<ParticleSystemRenderer>& t) {
    t.Field("sortingOrder", &ParticleSystemRenderer::sortingOrder);
    t.Field("sortingLayerName", &ParticleSystemRenderer::sortingLayerName);
    t.Field("sortingFudge", &ParticleSystemRenderer::sortingFudge);
}

ENGINE_REGISTER_TYPE(ParticleSystemRenderer);

}  // namespace game
