/*
 * Answers bounds, ray and sphere-overlap questions in world space, with the centre and radius
 * worked out from the transform on each call, so nothing cached can go stale.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector3 SphereCollider::WorldCenter() const {
    return transform()->TransformPoint(center_);
}

float SphereCollider::WorldRadius() const {
    const Vector3 s = transform()->lossyScale();
    // The absolute values keep a mirrored object's radius positive: radius 0.5 under scale (1, -3,
    // 2) gives 1.5.
    return radius_ * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Bounds SphereCollider::bounds() const {
    const float r = WorldRadius();
    return Bounds(WorldCenter(), Vector3(r, r, r) * 2.0f);
}

bool SphereCollider::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                             Vector3& normal) const {
    const Vector3 c = WorldCenter();
    const float r = WorldRadius();
    const Vector3 m = origin - c;
    const float b = Vector3::Dot(m, direction);
    // With a unit direction, the hit solves t² + 2bt + k = 0, and the smaller root is the entry
    // point. From 5 units away, straight at a sphere of radius 1: b = -5, k = 24, disc = 1, t = 4.
    // The outputs are written only on a hit.
    const float k = Vector3::Dot(m, m) - r * r;
    if (k <= 0 || b > 0) return false;  // starts inside, or points away
    const float disc = b * b - k;
    if (disc < 0) return false;
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    distance = t;
    normal = (origin + direction * t - c).normalized();
    return true;
}

bool SphereCollider::OverlapsSphere(const Vector3& center, float radius) const {
    const float r = WorldRadius() + radius;
    // Touching counts as overlapping.
    return (center - WorldCenter()).sqrMagnitude() <= r * r;
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
    t.Base<Collider>();
    t.Field("center", &SphereCollider::center_);
    t.Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::SphereCollider)
