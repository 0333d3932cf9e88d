/*
 * Registers the renderer for reflection, with the sorting fudge going through its getter and
 * setter beside the base fields.
 */
#include "platform/anim/ParticleSystemRenderer.h"

namespace engine {

void ParticleSystemRenderer::Reflect(TypeBuilder<ParticleSystemRenderer>& t) {
    t.Base<Renderer>();
    t.Property("sortingFudge", &ParticleSystemRenderer::sortingFudge, &ParticleSystemRenderer::SetSortingFudge);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::ParticleSystemRenderer)
