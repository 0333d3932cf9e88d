/*
 * Appends triangles to the stream without clearing it; a quad becomes two triangles that share
 * corners 1 and 3.
 */
#include "platform/ui/VertexHelper.h"

namespace engine {

void VertexHelper::AddQuad(const std::array<Vector3, 4>& c, Color32 color) {
    for (int i : {1, 2, 3, 3, 0, 1}) stream_.push_back({c[static_cast<size_t>(i)], color, Vector4{}});
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& verts) {
    stream_.insert(stream_.end(), verts.begin(), verts.end());
}

}  // namespace engine
