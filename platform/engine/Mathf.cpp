/*
 * Defines the SmoothDamp overload that takes the frame's delta time with no speed limit, and the
 * vector interpolations built on Mathf.
 */
#include "platform/engine/Mathf.h"

#include "platform/engine/Time.h"
#include "platform/engine/Vector3.h"

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, static_cast<float>(Time::deltaTime()));
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    const float ma = a.magnitude(), mb = b.magnitude();
    if (ma < 1e-6f || mb < 1e-6f) return LerpUnclamped(a, b, t);
    const Vector3 na = a / ma, nb = b / mb;
    // Rounding can push the product just past 1, where acos returns NaN.
    const float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    const float theta = std::acos(dot) * t;
    // The unit direction at right angles to na, towards b; with none to turn along, the code falls
    // back to a straight lerp.
    Vector3 rel = (nb - na * dot).normalized();
    if (rel.sqrMagnitude() < 1e-12f) return LerpUnclamped(a, b, t);
    // Direction and length blend separately: (2,0,0) to (0,4,0) at 0.5 turns 45 degrees with
    // length 3, about (2.12, 2.12, 0).
    return (na * std::cos(theta) + rel * std::sin(theta)) * Mathf::LerpUnclamped(ma, mb, t);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // Per axis, with the speed limit applied to the whole change.
    Vector3 change = current - target;
    const float maxChange = maxSpeed * Mathf::Max(0.0001f, smoothTime);
    change = ClampMagnitude(change, maxChange);
    const Vector3 limitedTarget = current - change;
    Vector3 out;
    for (int i = 0; i < 3; ++i)
        out[i] = Mathf::SmoothDamp(current[i], limitedTarget[i], velocity[i], smoothTime, Mathf::Infinity, deltaTime);
    return out;
}

}  // namespace engine
