#pragma once

#include "platform/engine/Mathf.h"

#include <cmath>

// Operations that read the same for every vector width; each vector type forwards to them.
namespace engine::vector_math {

template <class V>
V MoveTowards(const V& current, const V& target, float maxDelta) {
    const V d = target - current;
    const float m = d.magnitude();
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
}

template <class V>
V ClampMagnitude(const V& v, float maxLength) {
    const float s = v.sqrMagnitude();
    return s > maxLength * maxLength ? v / std::sqrt(s) * maxLength : v;
}

template <class V>
V Reflect(const V& dir, const V& normal) {
    return dir - normal * (2.0f * V::Dot(dir, normal));
}

// Unsigned angle in degrees.
template <class V>
float Angle(const V& from, const V& to) {
    const float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (d < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(V::Dot(from, to) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

}  // namespace engine::vector_math
