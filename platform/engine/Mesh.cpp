/*
 * Stores mesh geometry and checks it on the way in, so that a rejected list is logged and the old
 * data stays. Vertices come first: texture coordinates, colours and triangle indices are all
 * checked against the current vertex count. Each accepted change raises the version, either
 * directly or through RecalculateBounds, which is how users of the mesh notice it.
 */
#include "platform/engine/Mesh.h"

#include "platform/engine/Log.h"

namespace engine {

namespace {
// Out-of-range getters return references, so their empty results need storage that outlives the
// call.
const std::vector<int> kNoIndices;
const std::vector<Vector2> kNoUvs;
}  // namespace

void Mesh::SetVertices(const std::vector<Vector3>& v) {
    vertices_ = v;
    for (auto& channel : uvs_)
        if (!channel.empty()) channel.resize(v.size());
    if (!colors_.empty()) colors_.resize(v.size(), Color32(255, 255, 255, 255));
    RecalculateBounds();
}

// Exact match only: an empty list passes only while the mesh has no vertices.
bool Mesh::CheckLength(const char* what, std::size_t n) const {
    if (n == vertices_.size()) return true;
    Log::Errorf("Mesh '{}': {} has {} entries but the mesh has {} vertices; not set", name(), what, n,
                vertices_.size());
    return false;
}

const std::vector<Vector2>& Mesh::GetUVs(int channel) const {
    return channel >= 0 && channel < kUvChannels ? uvs_[channel] : kNoUvs;
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) {
    if (channel < 0 || channel >= kUvChannels) {
        Log::Errorf("Mesh '{}': texture coordinate channel {} is out of range 0..{}", name(), channel, kUvChannels - 1);
        return;
    }
    if (!CheckLength("the texture coordinate list", uvs.size())) return;
    uvs_[channel] = uvs;
    ++version_;
}

void Mesh::SetColors(const std::vector<Color32>& colors) {
    if (!CheckLength("the colour list", colors.size())) return;
    colors_ = colors;
    ++version_;
}

void Mesh::SetColors(const std::vector<Color>& colors) {
    SetColors(std::vector<Color32>(colors.begin(), colors.end()));
}

void Mesh::SetSubMeshCount(int n) {
    subMeshes_.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
    ++version_;
}

void Mesh::SetTriangles(const std::vector<int>& indices, int submesh, bool calculateBounds) {
    if (submesh < 0 || submesh >= subMeshCount()) {
        Log::Errorf("Mesh '{}': submesh {} is out of range (subMeshCount {})", name(), submesh, subMeshCount());
        return;
    }
    if (indices.size() % 3 != 0) {
        Log::Errorf("Mesh '{}': {} triangle indices are not a multiple of 3; not set", name(), indices.size());
        return;
    }
    // All indices are checked before anything is stored. With 4 vertices, 0 1 2 2 3 0 is accepted,
    // but a single 4 rejects the whole list.
    for (int i : indices)
        if (i < 0 || i >= vertexCount()) {
            Log::Errorf("Mesh '{}': triangle index {} is outside the {} vertices; not set", name(), i, vertexCount());
            return;
        }
    subMeshes_[static_cast<std::size_t>(submesh)] = indices;
    // RecalculateBounds raises the version itself, so either branch raises it exactly once.
    if (calculateBounds)
        RecalculateBounds();
    else
        ++version_;
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) {
        Log::Errorf("Mesh '{}': submesh {} is out of range (subMeshCount {})", name(), submesh, subMeshCount());
        return kNoIndices;
    }
    return subMeshes_[static_cast<std::size_t>(submesh)];
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& list : subMeshes_) all.insert(all.end(), list.begin(), list.end());
    return all;
}

void Mesh::Clear() {
    vertices_.clear();
    for (auto& channel : uvs_) channel.clear();
    colors_.clear();
    subMeshes_.assign(1, {});
    bounds_ = Bounds();
    ++version_;
}

void Mesh::RecalculateBounds() {
    bounds_ = Bounds();
    if (!vertices_.empty()) {
        // Starts from a real vertex, not zero, so the origin is not pulled in: x values 5 and 8
        // give 5 to 8.
        Vector3 lo = vertices_.front();
        Vector3 hi = lo;
        for (const Vector3& v : vertices_) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        bounds_.SetMinMax(lo, hi);
    }
    ++version_;
}

void Mesh::Reflect(TypeBuilder<Mesh>& t) {
    // Registered first because the setters below check their lists against the vertices.
    t.Property("vertices", &Mesh::vertices, &Mesh::SetVertices);
    t.Property("uv", &Mesh::uv, [](Mesh& m, const std::vector<Vector2>& uvs) { m.SetUVs(0, uvs); });
    // Checked like SetTriangles, after the vertices they index.
    t.Property(
        "subMeshes", [](const Mesh& m) { return m.subMeshes_; },
        [](Mesh& m, const std::vector<std::vector<int>>& lists) {
            // The count goes first, since SetTriangles rejects a submesh that does not exist yet.
            m.SetSubMeshCount(static_cast<int>(lists.size()));
            for (std::size_t i = 0; i < lists.size(); ++i) m.SetTriangles(lists[i], static_cast<int>(i));
        });
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Mesh)
