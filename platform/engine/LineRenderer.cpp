/*
 * Keeps the points of a stroke and works out its world bounds from them. Calls that change the
 * points, or the space they are read in, mark the cached bounds dirty, and a rejected index is
 * logged and leaves both alone. The loop flag plays no part in the bounds, so its setter in the
 * header marks nothing.
 */
#include "platform/engine/LineRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/RenderBounds.h"
#include "platform/engine/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int n) {
    // A negative count becomes 0, so -3 empties the list; shrinking drops points from the end and
    // growing keeps those already there.
    positions_.resize(static_cast<size_t>(n < 0 ? 0 : n));
    MarkBoundsDirty();
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) {
        Log::Errorf("LineRenderer '{}': SetPosition index {} out of bounds (positionCount {})", name(), index,
                    positionCount());
        return;
    }
    positions_[static_cast<size_t>(index)] = p;
    MarkBoundsDirty();
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Errorf("LineRenderer '{}': GetPosition index {} out of bounds (positionCount {})", name(), index,
                    positionCount());
        return Vector3::zero();
    }
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& points) {
    positions_ = points;
    MarkBoundsDirty();
}

void LineRenderer::SetUseWorldSpace(bool v) {
    useWorldSpace_ = v;
    MarkBoundsDirty();
}

bool LineRenderer::ComputeWorldBounds(Bounds& out) const {
    // Fewer than two points span no segment: the result is false and out is not written.
    if (positions_.size() < 2) return false;
    const Matrix4x4 m = useWorldSpace_ ? Matrix4x4::identity() : transform()->localToWorldMatrix();
    // World-space points need no transform, hence the null matrix.
    return RenderBounds::AroundPoints(positions_, useWorldSpace_ ? nullptr : &m, HalfMaxWidth(), out);
}

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
    t.Base<StrokeRenderer>();
    t.Property("useWorldSpace", &LineRenderer::useWorldSpace, &LineRenderer::SetUseWorldSpace);
    t.Property("loop", &LineRenderer::loop, &LineRenderer::SetLoop);
    t.Property("positions", &LineRenderer::positions, &LineRenderer::SetPositions);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::LineRenderer)
