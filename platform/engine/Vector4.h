/*
 * Four floats with arithmetic by component, lengths and interpolation. Differences and squared
 * lengths carry much of the rest: equality, distance and normalizing are built on them, so a
 * change to either reaches all three. Stepping towards a target is handed to the shared template
 * in VectorMath.h, which uses only the operators and magnitude() defined here.
 */
#pragma once

#include "platform/engine/Vector3.h"
#include "platform/engine/VectorMath.h"

#include <cmath>

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr explicit Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    constexpr Vector3 xyz() const { return {x, y, z}; }
    // Any index other than 0, 1 or 2 reaches w; there is no range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const {
        float m = magnitude();
        // (0, 0, 3, 4) has length 5 and becomes (0, 0, 0.6, 0.8). A length of 1e-5 or less gives
        // zero instead of a division by almost nothing.
        return m > 1e-5f ? *this / m : zero();
    }

    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    // Approximate: equal means closer than about 1e-5, since the squared distance is compared. It
    // is therefore not transitive, and a vector holding NaN does not even equal itself.
    bool operator==(const Vector4& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(const Vector4& o) const { return !(*this == o); }

    static float Dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    static Vector4 Scale(const Vector4& a, const Vector4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t is taken as it comes, so 1.5 between 0 and 2 gives 3, past the end.
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDelta) {
        return vector_math::MoveTowards(current, target, maxDelta);
    }
};

inline constexpr Vector4 operator*(float s, const Vector4& v) {
    return v * s;
}

}  // namespace engine
