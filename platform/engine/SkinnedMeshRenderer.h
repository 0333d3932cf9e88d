#pragma once

#include "platform/engine/Mesh.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

// A mesh renderer whose mesh it holds itself (no skinning is done headless).
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() { SetFollowsExternalBounds(); }
    Ref<Mesh> sharedMesh() const { return mesh_; }
    void SetSharedMesh(const Ref<Mesh>& m) { mesh_ = m; }

    static void Reflect(TypeBuilder<SkinnedMeshRenderer>& t);

protected:
    bool ComputeWorldBounds(Bounds& out) const override;
    std::uint64_t ExternalBoundsVersion() const override;

private:
    Ref<Mesh> mesh_;
};

}  // namespace engine
