#pragma once

#include "platform/engine/Renderer.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

class Mesh;
class MeshFilter;

// Draws the mesh of the MeshFilter on its object, one material per submesh.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() { SetFollowsExternalBounds(); }
    static void Reflect(TypeBuilder<MeshRenderer>& t);

protected:
    bool ComputeWorldBounds(Bounds& out) const override;
    std::uint64_t ExternalBoundsVersion() const override;

private:
    const Mesh* DrawnMesh() const;

    // The object's mesh filter as last found: its bounds are looked at every render step, and components are
    // only ever appended, so a found filter stays the first while it lives.
    mutable Ref<MeshFilter> filter_;
};

}  // namespace engine
