/*
 * Defines the matrix value type, stored as sixteen consecutive floats in column order. The named
 * fields and the (row, col) operators are two views of the same storage, and the row, column and
 * product helpers go through the operators. A default-constructed matrix is all zero, so code that
 * wants a neutral transform has to ask for identity().
 */
#pragma once

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace engine {

// 4x4 matrix, column vectors (p' = M * p); mRC is row R, column C.
struct Matrix4x4 {
    // Declaration order is the storage order, one column per line. The indexing operators count
    // from m00, so reordering these fields would silently change what every (row, col) access
    // reads.
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    static Matrix4x4 identity() {
        Matrix4x4 m;
        m.m00 = m.m11 = m.m22 = m.m33 = 1.0f;
        return m;
    }
    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 Translate(const Vector3& t);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& s);
    static Matrix4x4 TRS(const Vector3& t, const Quaternion& q, const Vector3& s);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);

    // Row and column must be 0 to 3. For example (0, 3) gives 3 * 4 + 0 = 12, the thirteenth
    // float, which is m03.
    float operator()(int row, int col) const { return (&m00)[col * 4 + row]; }
    float& operator()(int row, int col) { return (&m00)[col * 4 + row]; }
    Vector4 GetColumn(int c) const { return {(*this)(0, c), (*this)(1, c), (*this)(2, c), (*this)(3, c)}; }
    Vector4 GetRow(int r) const { return {(*this)(r, 0), (*this)(r, 1), (*this)(r, 2), (*this)(r, 3)}; }
    void SetColumn(int c, const Vector4& v);
    void SetRow(int r, const Vector4& v);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;
    bool operator==(const Matrix4x4& o) const;

    Vector3 MultiplyPoint(const Vector3& p) const;     // with the projective divide
    Vector3 MultiplyPoint3x4(const Vector3& p) const;  // affine
    Vector3 MultiplyVector(const Vector3& v) const;    // no translation

    Matrix4x4 transpose() const;
    Matrix4x4 inverse() const;
    float determinant() const;
    bool isIdentity() const { return *this == identity(); }
    Vector3 GetPosition() const { return {m03, m13, m23}; }
    Vector3 lossyScale() const;
    Quaternion rotation() const;
};

}  // namespace engine
