#include "platform/engine/TrailRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <algorithm>

namespace engine {

void TrailRenderer::Clear() {
    points_.clear();
    MarkBoundsDirty();
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Errorf("TrailRenderer '{}': GetPosition index {} out of bounds (positionCount {})", name(), index,
                    positionCount());
        return Vector3::zero();
    }
    return points_[static_cast<size_t>(index)].position;
}

int TrailRenderer::GetPositions(std::vector<Vector3>& out) const {
    out.clear();
    for (const Point& p : points_) out.push_back(p.position);
    return positionCount();
}

void TrailRenderer::AddPosition(const Vector3& p) {
    points_.push_back({p, Time::time()});
    MarkBoundsDirty();
}

void TrailRenderer::SetPositions(const std::vector<Vector3>& points) {
    points_.clear();
    for (const Vector3& p : points) points_.push_back({p, Time::time()});
    MarkBoundsDirty();
}

void TrailRenderer::OnRenderStep() {
    const double now = Time::time();
    const auto alive =
        std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.time <= time_; });
    if (alive != points_.begin()) {
        points_.erase(points_.begin(), alive);
        MarkBoundsDirty();
    }
    if (!emitting_) return;
    const Vector3 here = transform()->position();
    if (points_.empty() || (here - points_.back().position).magnitude() >= minVertexDistance_) AddPosition(here);
}

bool TrailRenderer::ComputeWorldBounds(Bounds& out) const {
    if (points_.size() < 2) return false;
    Vector3 lo = points_.front().position;
    Vector3 hi = lo;
    for (const Point& p : points_) {
        lo = Vector3::Min(lo, p.position);
        hi = Vector3::Max(hi, p.position);
    }
    const float m = HalfMaxWidth();
    out.SetMinMax(lo - Vector3(m, m, m), hi + Vector3(m, m, m));
    return true;
}

void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& t) {
    t.Base<StrokeRenderer>();
    t.Property("time", &TrailRenderer::time, &TrailRenderer::SetTime);
    t.Property("minVertexDistance", &TrailRenderer::minVertexDistance, &TrailRenderer::SetMinVertexDistance);
    t.Property("emitting", &TrailRenderer::emitting, &TrailRenderer::SetEmitting);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::TrailRenderer)
