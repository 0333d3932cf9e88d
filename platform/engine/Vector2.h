/*
 * Float and integer 2D vectors, passed around as small values. Arithmetic returns new vectors, and
 * the compound operators, Lerp and Distance are built on it. MoveTowards, ClampMagnitude, Reflect
 * and Angle go to vector_math, which Vector3 also calls. Float equality is approximate while
 * integer equality is exact.
 */
#pragma once

#include "platform/engine/Mathf.h"
#include "platform/engine/VectorMath.h"

#include <cmath>
#include <functional>

namespace engine {

// Only declared here, because Vector3.h includes this header. FromVector3 is defined there, so its
// callers must include Vector3.h.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }
    static Vector2 FromVector3(const Vector3& v);

    // Index 0 is x and any other index is y; there is no range check.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // (3, 4) has length 5 and gives (0.6, 0.8). A length of 1e-5 or less gives zero, which avoids
    // dividing by zero, so callers must expect a result that is not of unit length.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : zero();
    }
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny) { x = nx, y = ny; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Component-wise, as the engine's 2D vectors do.
    constexpr Vector2 operator*(const Vector2& o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator/(const Vector2& o) const { return {x / o.x, y / o.y}; }
    // The sum is complete before it is assigned, so an operand may be the vector itself.
    Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    Vector2& operator/=(float s) { return *this = *this / s; }
    // Equal means less than about 1e-5 apart: a gap of 0.000005 squares to 2.5e-11 and passes,
    // 0.00002 squares to 4e-10 and fails. This is not transitive, so it does not suit keys or
    // exact change checks.
    bool operator==(const Vector2& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(const Vector2& o) const { return !(*this == o); }

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t outside 0 to 1 extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0), where Lerp
    // stops at (10, 0).
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
        return vector_math::MoveTowards(current, target, maxDelta);
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        return vector_math::ClampMagnitude(v, maxLength);
    }
    static Vector2 Min(const Vector2& a, const Vector2& b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(const Vector2& a, const Vector2& b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // A quarter turn counter-clockwise with y up, length kept: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static Vector2 Reflect(const Vector2& dir, const Vector2& normal) { return vector_math::Reflect(dir, normal); }
    // Unsigned angle in degrees.
    static float Angle(const Vector2& from, const Vector2& to) { return vector_math::Angle(from, to); }
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        // The 2D cross product is positive when `to` lies counter-clockwise of `from`: (1, 0) to
        // (0, 1) gives 1, hence +90 degrees.
        float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
        return Angle(from, to) * sign;
    }
};

// The member operator needs the vector on the left; this one allows 2 * v.
inline constexpr Vector2 operator*(float s, const Vector2& v) {
    return v * s;
}

struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr bool operator==(const Vector2Int& o) const { return x == o.x && y == o.y; }
    constexpr Vector2Int operator+(const Vector2Int& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(const Vector2Int& o) const { return {x - o.x, y - o.y}; }
    // Implicit, so grid positions can be passed where a Vector2 is expected. Floats hold integers
    // exactly only up to 16777216 in size; larger ones may be rounded.
    operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

}  // namespace engine
