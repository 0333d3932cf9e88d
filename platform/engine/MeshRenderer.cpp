/*
 * Takes the mesh from the MeshFilter on the same object and passes it, or null, to RenderBounds
 * for the world bounds and the version that tells when they are stale.
 */
#include "platform/engine/MeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/RenderBounds.h"
#include "platform/engine/Transform.h"

namespace engine {

const Mesh* MeshRenderer::DrawnMesh() const {
    MeshFilter* filter = filter_.get();
    if (!filter) {
        // A failed search leaves the cache null, so it is repeated on the next call and finds a
        // filter added later.
        filter = GetComponent<MeshFilter>();
        filter_ = filter;
    }
    return filter ? filter->sharedMesh().get() : nullptr;
}

bool MeshRenderer::ComputeWorldBounds(Bounds& out) const {
    return RenderBounds::OfMesh(DrawnMesh(), transform()->localToWorldMatrix(), out);
}

std::uint64_t MeshRenderer::ExternalBoundsVersion() const {
    return RenderBounds::MeshVersion(DrawnMesh());
}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
    t.Base<Renderer>();
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::MeshRenderer)
