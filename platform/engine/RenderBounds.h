#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

class Mesh;

// Box arithmetic shared by the renderers.
class RenderBounds {
public:
    // The world box around a local box carried by an affine matrix.
    static Bounds Transformed(const Matrix4x4& m, const Bounds& local);
    // The box around points (taken through `m` unless it is null), grown by `margin` on every side;
    // false without points.
    static bool AroundPoints(const std::vector<Vector3>& points, const Matrix4x4* m, float margin, Bounds& out);
    // A mesh's box carried by `m`; false without a mesh or vertices.
    static bool OfMesh(const Mesh* mesh, const Matrix4x4& m, Bounds& out);
    // Changes whenever the mesh, or which mesh, changes.
    static std::uint64_t MeshVersion(const Mesh* mesh);
};

}  // namespace engine
