/*
 * Builds affine and projection matrices and applies, multiplies, inverts and decomposes them, with
 * vectors as columns, so in A * B the matrix B acts first. The factories start from identity or
 * from the all-zero default and write just the entries that differ. TRS composes a transform,
 * while GetPosition, lossyScale and rotation take it apart again, though the sign of a mirrored
 * scale is lost. Operations return new matrices; SetColumn and SetRow alone change the one they
 * are called on.
 */
#include "platform/engine/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Translate(const Vector3& t) {
    Matrix4x4 m = identity();
    m.m03 = t.x, m.m13 = t.y, m.m23 = t.z;
    return m;
}

// Expects a unit quaternion, since nothing here normalises it. A quarter turn about z, q = (0, 0,
// 0.7071, 0.7071), gives zz = 1 and wz = 1, so m00 = 0, m01 = -1 and m10 = 1, which takes (1, 0,
// 0) to (0, 1, 0).
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    const float x = q.x * 2, y = q.y * 2, z = q.z * 2;
    const float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    const float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    const float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    Matrix4x4 m = identity();
    m.m00 = 1 - (yy + zz), m.m01 = xy - wz, m.m02 = xz + wy;
    m.m10 = xy + wz, m.m11 = 1 - (xx + zz), m.m12 = yz - wx;
    m.m20 = xz - wy, m.m21 = yz + wx, m.m22 = 1 - (xx + yy);
    return m;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
    Matrix4x4 m;
    // A default matrix is all zero, so m33 must be set too or points would lose their translation
    // and w.
    m.m00 = s.x, m.m11 = s.y, m.m22 = s.z, m.m33 = 1;
    return m;
}

// Same result as Translate(t) * Rotate(q) * Scale(s) without the two products: scaling on the
// right just multiplies each rotation column by one factor.
Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
    Matrix4x4 m = Rotate(q);
    for (int r = 0; r < 3; ++r) {
        m(r, 0) *= s.x;
        m(r, 1) *= s.y;
        m(r, 2) *= s.z;
    }
    // Translation is not scaled: with no rotation, scale 2 and t.x = 5 take x = 1 to 7, not 12.
    m.m03 = t.x, m.m13 = t.y, m.m23 = t.z;
    return m;
}

// Maps the box to -1..1 on each axis, looking down negative z. With zNear 1 and zFar 11, m22 =
// -0.2 and m23 = -1.2, so z = -1 gives -1 and z = -11 gives 1. Each pair of bounds must differ, as
// their difference is a divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity();
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 m;
    m.m00 = f / aspect;
    m.m11 = f;
    m.m22 = (zFar + zNear) / (zNear - zFar);
    m.m23 = 2.0f * zFar * zNear / (zNear - zFar);
    // Puts -z into w, so the later divide shrinks distant points. With zNear 1 and zFar 3, m22 =
    // -2 and m23 = -3: z = -3 gives 3 with w = 3, hence depth 1, and z = -1 gives depth -1.
    m.m32 = -1.0f;
    return m;
}

void Matrix4x4::SetColumn(int c, const Vector4& v) {
    for (int r = 0; r < 4; ++r) (*this)(r, c) = v[r];
}

void Matrix4x4::SetRow(int r, const Vector4& v) {
    for (int c = 0; c < 4; ++c) (*this)(r, c) = v[c];
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += (*this)(r, k) * o(k, c);
            m(r, c) = s;
        }
    return m;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    Vector4 out;
    for (int r = 0; r < 4; ++r)
        out[r] = (*this)(r, 0) * v.x + (*this)(r, 1) * v.y + (*this)(r, 2) * v.z + (*this)(r, 3) * v.w;
    return out;
}

bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int c = 0; c < 4; ++c)
        if (GetColumn(c) != o.GetColumn(c)) return false;
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector4 v = *this * Vector4(p, 1.0f);
    // A point with w = 0 has no finite image; its x, y and z are returned undivided.
    const float w = v.w != 0.0f ? 1.0f / v.w : 1.0f;
    return {v.x * w, v.y * w, v.z * w};
}

// Skips the bottom row, so it agrees with MultiplyPoint only when that row is 0, 0, 0, 1; use the
// other for projections.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m(r, c) = (*this)(c, r);
    return m;
}

// Expands along row 0: each entry times its 3x3 minor, with signs +, -, +, -.
float Matrix4x4::determinant() const {
    const Matrix4x4& a = *this;
    float det = 0;
    for (int c = 0; c < 4; ++c) {
        // 3x3 minor without row 0 and column c.
        float minor[9];
        int k = 0;
        for (int r = 1; r < 4; ++r)
            for (int cc = 0; cc < 4; ++cc)
                if (cc != c) minor[k++] = a(r, cc);
        const float d3 = minor[0] * (minor[4] * minor[8] - minor[5] * minor[7]) -
                         minor[1] * (minor[3] * minor[8] - minor[5] * minor[6]) +
                         minor[2] * (minor[3] * minor[7] - minor[4] * minor[6]);
        det += ((c % 2) ? -1.0f : 1.0f) * a(0, c) * d3;
    }
    return det;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan with partial pivoting; a singular matrix answers zero.
    float a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = (*this)(r, c);
            // The right half starts as identity and undergoes every row operation, so it holds the
            // inverse once the left half has become identity.
            a[r][c + 4] = r == c ? 1.0f : 0.0f;
        }
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        // The limit is absolute, not relative to the matrix: a scale of 1e-13 on one axis already
        // counts as singular.
        if (std::fabs(a[pivot][c]) < 1e-12f) return zero();
        if (pivot != c)
            for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[pivot][k]);
        const float inv = 1.0f / a[c][c];
        for (int k = 0; k < 8; ++k) a[c][k] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            // Copied first because the loop below overwrites a[r][c] with zero when k reaches c;
            // reading it there would leave the later columns unreduced.
            const float f = a[r][c];
            if (f == 0.0f) continue;
            for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
        }
    }
    Matrix4x4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m(r, c) = a[r][c + 4];
    return m;
}

// Lengths of the three basis columns, so never negative: Scale(-2, 1, 1) answers (2, 1, 1).
Vector3 Matrix4x4::lossyScale() const {
    return {Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(), Vector3(m02, m12, m22).magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    Vector3 s = lossyScale();
    Vector3 f(m02, m12, m22), u(m01, m11, m21);
    // A zero-length axis stays undivided, which keeps NaN out of LookRotation.
    if (s.z != 0.0f) f = f / s.z;
    if (s.y != 0.0f) u = u / s.y;
    return Quaternion::LookRotation(f, u);
}

}  // namespace engine
