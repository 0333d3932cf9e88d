#pragma once

#include "platform/ui/TextGenerator.h"

#include <array>
#include <vector>

namespace engine {

// The triangle stream a graphic builds: six vertices per quad, in drawing order.
class VertexHelper {
public:
    void Clear() { stream_.clear(); }
    int currentVertCount() const { return static_cast<int>(stream_.size()); }
    int currentIndexCount() const { return static_cast<int>(stream_.size()); }

    // Corners bottom-left, top-left, top-right, bottom-right; written top-left first as text glyphs are.
    void AddQuad(const std::array<Vector3, 4>& corners, Color32 color);
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& verts);
    void GetUIVertexStream(std::vector<UIVertex>& out) const { out = stream_; }
    std::vector<UIVertex>& stream() { return stream_; }
    const std::vector<UIVertex>& stream() const { return stream_; }

private:
    std::vector<UIVertex> stream_;
};

// Components that rewrite a graphic's mesh after it was built, in component order.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine
