/*
 * Registers MeshFilter and exposes its mesh reference under the name mesh.
 */
#include "platform/engine/MeshFilter.h"

namespace engine {

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& t) {
    t.Field("mesh", &MeshFilter::mesh_);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::MeshFilter)
