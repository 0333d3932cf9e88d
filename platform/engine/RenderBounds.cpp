/*
 * Computes axis-aligned boxes from a matrix and either a local box or a list of points, plus a
 * number to compare for noticing a changed mesh.
 */
#include "platform/engine/RenderBounds.h"

#include "platform/engine/Mesh.h"

#include <cmath>

namespace engine {

Bounds RenderBounds::Transformed(const Matrix4x4& m, const Bounds& local) {
    const Vector3 c = m.MultiplyPoint3x4(local.center);
    const Vector3& e = local.extents;
    // Each world extent is the sum of the local extents through the absolute matrix.
    const Vector3 w(std::fabs(m.m00) * e.x + std::fabs(m.m01) * e.y + std::fabs(m.m02) * e.z,
                    std::fabs(m.m10) * e.x + std::fabs(m.m11) * e.y + std::fabs(m.m12) * e.z,
                    std::fabs(m.m20) * e.x + std::fabs(m.m21) * e.y + std::fabs(m.m22) * e.z);
    // Bounds takes a full size, hence the doubling. A quarter turn about z takes extents (1, 2, 3)
    // to (2, 1, 3), so the size is (4, 2, 6).
    return Bounds(c, w * 2.0f);
}

bool RenderBounds::AroundPoints(const std::vector<Vector3>& points, const Matrix4x4* m, float margin, Bounds& out) {
    if (points.empty()) return false;
    auto place = [m](const Vector3& p) { return m ? m->MultiplyPoint3x4(p) : p; };
    // Starts from the first placed point, since starting from zero would pull the origin into the
    // box.
    Vector3 lo = place(points.front());
    Vector3 hi = lo;
    for (const Vector3& p : points) {
        const Vector3 w = place(p);
        lo = Vector3::Min(lo, w);
        hi = Vector3::Max(hi, w);
    }
    const Vector3 grow(margin, margin, margin);
    out.SetMinMax(lo - grow, hi + grow);
    return true;
}

bool RenderBounds::OfMesh(const Mesh* mesh, const Matrix4x4& m, Bounds& out) {
    if (!mesh || mesh->vertexCount() == 0) return false;
    out = Transformed(m, mesh->bounds());
    return true;
}

std::uint64_t RenderBounds::MeshVersion(const Mesh* mesh) {
    // Version 2 of instance 5 gives 2000011; no mesh gives 0.
    return mesh ? mesh->version() * 1000003u + static_cast<std::uint64_t>(mesh->GetInstanceID()) : 0;
}

}  // namespace engine
