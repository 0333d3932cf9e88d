#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

// Holds the mesh its object's mesh renderer draws. `mesh` and `sharedMesh` name the same mesh here: no copy
// is made on access.
class MeshFilter : public Component {
public:
    Ref<Mesh> sharedMesh() const { return mesh_; }
    void SetSharedMesh(const Ref<Mesh>& m) { mesh_ = m; }
    Ref<Mesh> mesh() const { return mesh_; }
    void SetMesh(const Ref<Mesh>& m) { mesh_ = m; }

    static void Reflect(TypeBuilder<MeshFilter>& t);

private:
    Ref<Mesh> mesh_;
};

}  // namespace engine
