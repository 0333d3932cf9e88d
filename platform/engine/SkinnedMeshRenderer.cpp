/*
 * Supplies the renderer base with world bounds and a bounds version, both taken through
 * RenderBounds from the mesh held here, and reflects that mesh under "sharedMesh" after the base's
 * own fields.
 */
#include "platform/engine/SkinnedMeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RenderBounds.h"
#include "platform/engine/Transform.h"

namespace engine {

bool SkinnedMeshRenderer::ComputeWorldBounds(Bounds& out) const {
    return RenderBounds::OfMesh(mesh_.get(), transform()->localToWorldMatrix(), out);
}

std::uint64_t SkinnedMeshRenderer::ExternalBoundsVersion() const {
    return RenderBounds::MeshVersion(mesh_.get());
}

void SkinnedMeshRenderer::Reflect(TypeBuilder<SkinnedMeshRenderer>& t) {
    t.Base<Renderer>();
    t.Field("sharedMesh", &SkinnedMeshRenderer::mesh_);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::SkinnedMeshRenderer)
