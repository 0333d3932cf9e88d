/*
 * Answers bounds, ray and sphere queries for a box that follows its object. Nothing is cached:
 * each query reads the transform again, so a moved object needs no notice. Ray and sphere queries
 * are turned into the box's own axes but not scaled; the half size takes the scale instead, so
 * distances stay in world units.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

void BoxCollider::SetSize(const Vector3& s) {
    size_ = Abs(s);
}

Bounds BoxCollider::bounds() const {
    const Transform* t = transform();
    const Vector3 c = t->TransformPoint(center_);
    const Vector3 half = Vector3::Scale(size_, t->lossyScale()) * 0.5f;
    const Quaternion q = t->rotation();
    const Vector3 ax = Abs(q * Vector3(half.x, 0, 0));
    const Vector3 ay = Abs(q * Vector3(0, half.y, 0));
    const Vector3 az = Abs(q * Vector3(0, 0, half.z));
    // Each world axis sums the reach of the three turned half edges. A 2 x 2 x 2 box turned 45
    // degrees about z reaches 0.71 + 0.71 = 1.41 along x, so it is 2.83 wide.
    return Bounds(c, (ax + ay + az) * 2.0f);
}

// In the box's own frame (turned, not scaled): the slabs of its scaled half size.
bool BoxCollider::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                          Vector3& normal) const {
    const Transform* t = transform();
    const Quaternion q = t->rotation();
    const Quaternion inv = Quaternion::Inverse(q);
    const Vector3 half = Abs(Vector3::Scale(size_, t->lossyScale())) * 0.5f;
    const Vector3 o = inv * (origin - t->TransformPoint(center_));
    const Vector3 d = inv * direction;
    // Starting at 0 means that only a face ahead of the origin can set the axis; a box behind
    // gives a negative leave and misses.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces would divide by almost zero. It misses if it runs outside
        // them; otherwise this axis sets no limit.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        float t0 = (-half[i] - o[i]) / d[i];
        float t1 = (half[i] - o[i]) / d[i];
        float s = -1;
        // From x = -3 towards +x with half size 1, t0 is 2, t1 is 4 and the normal is -x. Towards
        // -x the far plane comes first, so the two swap and the normal flips.
        if (t0 > t1) std::swap(t0, t1), s = 1;
        if (t0 > enter) enter = t0, axis = i, sign = s;
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    if (axis < 0 || enter > maxDistance) return false;  // starts inside, or too far
    Vector3 n;
    n[axis] = sign;
    normal = q * n;
    distance = enter;
    return true;
}

bool BoxCollider::OverlapsSphere(const Vector3& center, float radius) const {
    const Transform* t = transform();
    const Vector3 half = Abs(Vector3::Scale(size_, t->lossyScale())) * 0.5f;
    const Vector3 p = Quaternion::Inverse(t->rotation()) * (center - t->TransformPoint(center_));
    // std::clamp needs its low bound not above the high one, which is why half is made positive
    // even under a mirroring scale.
    const Vector3 nearest(std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y),
                          std::clamp(p.z, -half.z, half.z));
    return (p - nearest).sqrMagnitude() <= radius * radius;
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
    t.Base<Collider>();
    t.Field("center", &BoxCollider::center_);
    t.Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::BoxCollider)
