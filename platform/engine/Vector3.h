/*
 * The 3D counterpart of Vector2, with an integer variant, following the same pattern: arithmetic
 * returns new values, and the work common to both sizes goes to vector_math. Cross, Project and
 * ProjectOnPlane exist only here, and SignedAngle takes an axis because a turn in space has no
 * sign without one. Including this header also supplies the body of Vector2::FromVector3.
 */
#pragma once

#include "platform/engine/Mathf.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/VectorMath.h"

#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // z may be left out, so {x, y} makes a vector in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Explicit, so mixing the two sizes in an expression fails to compile until the caller
    // converts one, here or with xy(), which drops z.
    constexpr explicit Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    constexpr Vector2 xy() const { return {x, y}; }
    // Index 0 is x, 1 is y and any other index is z; there is no range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        // Vectors of length 1e-5 or less become zero rather than being divided by a tiny number,
        // so Normalize() can leave a zero vector.
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : zero();
    }
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny, float nz) { x = nx, y = ny, z = nz; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Approximate, as for Vector2: the squared distance must be below 1e-10, a gap of about 1e-5.
    // A vector holding NaN is unequal even to itself.
    bool operator==(const Vector3& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(const Vector3& o) const { return !(*this == o); }

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        // Order matters: right() with up() gives forward(), and swapping them gives back().
        // Parallel vectors give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
        return vector_math::MoveTowards(current, target, maxDelta);
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        return vector_math::ClampMagnitude(v, maxLength);
    }
    // Works per component, so the result can differ from both inputs: (1, 5, 0) and (3, 2, 0) give
    // (1, 2, 0).
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        // Dividing by the squared length means onNormal need not be of unit length: for v (3, 4,
        // 0) and onNormal (2, 0, 0), s is 4 and the dot product 6, so the result is onNormal * 1.5
        // = (3, 0, 0). A near-zero onNormal gives zero.
        float s = Dot(onNormal, onNormal);
        return s < 1e-15f ? zero() : onNormal * (Dot(v, onNormal) / s);
    }
    // Removes the part along the normal: (3, 4, 0) with normal (2, 0, 0) leaves (0, 4, 0). With a
    // near-zero normal, Project gives zero and v comes back unchanged.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }
    static Vector3 Reflect(const Vector3& dir, const Vector3& normal) { return vector_math::Reflect(dir, normal); }
    // Unsigned angle in degrees.
    static float Angle(const Vector3& from, const Vector3& to) { return vector_math::Angle(from, to); }
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        // Only the side the axis points to matters, not its length: right() to up() is +90 about
        // forward() and -90 about back().
        float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
        return Angle(from, to) * sign;
    }
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

inline constexpr Vector3 operator*(float s, const Vector3& v) {
    return v * s;
}
// Defined here because it reads Vector3's members, which need the full type; inline lets many
// source files include it.
inline Vector2 Vector2::FromVector3(const Vector3& v) {
    return {v.x, v.y};
}

// Compares exactly and has no arithmetic of its own; convert to Vector3 for that. The conversion
// is implicit and may round components beyond 16777216.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr bool operator==(const Vector3Int& o) const { return x == o.x && y == o.y && z == o.z; }
    operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
};

}  // namespace engine
