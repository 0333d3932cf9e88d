#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

// Geometry recorded for tests: vertices, texture coordinates, 8-bit colours and one triangle index list per
// submesh. Malformed input (a list of the wrong length, an index past the vertices, a submesh out of range)
// logs one line and leaves the mesh as it was.
class Mesh : public Object {
public:
    static constexpr int kUvChannels = 4;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    // Recomputes the bounds. A new vertex count resizes texture coordinates and colours that were set (new
    // entries zero and white).
    void SetVertices(const std::vector<Vector3>& v);
    const std::vector<Vector2>& uv() const { return uvs_[0]; }
    const std::vector<Vector2>& GetUVs(int channel) const;
    void SetUVs(int channel, const std::vector<Vector2>& uvs);
    const std::vector<Color32>& colors32() const { return colors_; }
    void SetColors(const std::vector<Color32>& colors);
    void SetColors(const std::vector<Color>& colors);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // New submeshes start empty; dropped ones lose their indices.
    void SetSubMeshCount(int n);
    void SetTriangles(const std::vector<int>& indices, int submesh, bool calculateBounds = true);
    // Empty (and logged) for a submesh out of range.
    const std::vector<int>& GetTriangles(int submesh) const;
    // Every submesh's indices, in submesh order.
    std::vector<int> triangles() const;

    // Everything goes; one empty submesh stays.
    void Clear();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b, ++version_; }
    void MarkDynamic() {}
    // Bumped by every change; renderers compare it.
    std::uint64_t version() const { return version_; }

    static void Reflect(TypeBuilder<Mesh>& t);

private:
    bool CheckLength(const char* what, std::size_t n) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector2> uvs_[kUvChannels];
    std::vector<Color32> colors_;
    std::vector<std::vector<int>> subMeshes_{1};
    Bounds bounds_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
