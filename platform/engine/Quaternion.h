/*
 * Represents a rotation as four floats, with ways to build, combine, compare and interpolate
 * rotations. Products are not renormalized, so a long chain of them can drift from unit length
 * until normalized() is called. The interpolating functions do normalize their result.
 */
#pragma once

#include "platform/engine/Vector3.h"

namespace engine {

// Unit quaternion rotations. Euler angles are degrees applied Z, then X, then Y.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // The default is the identity, not four zeros, which would be no rotation.
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    static Quaternion Euler(float ex, float ey, float ez);
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
    // Each component in [0, 360).
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& e) { *this = Euler(e); }

    // The axis need not be unit length; a zero axis gives the identity.
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // A zero forward gives the identity. If up is parallel to forward, it falls back to the
    // shortest turn from the forward axis.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // Divides by the squared length, so non-unit input is inverted too; all zeros give the
    // identity.
    static Quaternion Inverse(const Quaternion& q);
    static Quaternion Normalize(const Quaternion& q);
    Quaternion normalized() const { return Normalize(*this); }
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // The step is capped at the target: 90 degrees apart with a delta of 30 moves a third of the
    // way, and a delta of 120 lands on it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    // Applies o first and then this rotation, so the order of the operands matters.
    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Quaternion& operator*=(const Quaternion& o) { return *this = *this * o; }
    Vector3 operator*(const Vector3& v) const;
    // Same rotation (within float noise).
    bool operator==(const Quaternion& o) const { return Dot(*this, o) > 0.999999f; }
    bool operator!=(const Quaternion& o) const { return !(*this == o); }
};

}  // namespace engine
