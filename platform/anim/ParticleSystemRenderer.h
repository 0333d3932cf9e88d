#pragma once

#include "platform/engine/Renderer.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

// How a particle system draws (headless: its sorting, materials and property block). The fudge
// shifts the drawing order of transparent particles against others of the same order.
class ParticleSystemRenderer : public Renderer {
public:
    float sortingFudge() const { return sortingFudge_; }
    void SetSortingFudge(float v) { sortingFudge_ = v; }

    static void Reflect(TypeBuilder<ParticleSystemRenderer>& t);

private:
    float sortingFudge_ = 0;
};

}  // namespace engine
