#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// 4x4 matrix for column vectors (M * v), stored column-major so data() uploads to GL unchanged.
// m(row, col) is the element access; column 3 of an affine matrix holds the translation.
//
// Cameras follow the commercial engine: a camera object looks down its +Z in the left-handed world,
// but its world-to-camera (view) matrix is the right-handed OpenGL one looking down -Z, i.e.
// Scale(1, 1, -1) * inverse(camera transform) (see WorldToCamera). Perspective and Ortho are then the
// standard OpenGL projections (clip z from -1 at the near plane to +1 at the far plane).
class Matrix4x4 {
  public:
    // The identity (not the all-zero matrix).
    constexpr Matrix4x4() : values_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}
    // Builds from four columns.
    Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3);

    static constexpr Matrix4x4 Identity() { return Matrix4x4(); }
    static Matrix4x4 Zero();

    // Element at (row, col), each 0..3; unchecked.
    float& operator()(int row, int col) { return values_[col * 4 + row]; }
    float operator()(int row, int col) const { return values_[col * 4 + row]; }
    // Sixteen floats, column by column.
    float* data() { return values_; }
    const float* data() const { return values_; }

    // Throw std::out_of_range for an index outside 0..3.
    Vector4 GetColumn(int index) const;
    void SetColumn(int index, const Vector4& column);
    Vector4 GetRow(int index) const;
    void SetRow(int index, const Vector4& row);
    // The translation of an affine matrix.
    Vector3 GetPosition() const { return {values_[12], values_[13], values_[14]}; }

    // Translate * Rotate * Scale: scales, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);

    // OpenGL perspective projection; fovDegrees is the vertical field of view, aspect = width / height.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    // OpenGL orthographic projection of the box [left, right] x [bottom, top] x [-zNear, -zFar].
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // OpenGL off-centre perspective projection with the near-plane rectangle given.
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);
    // The transform of an object at `from` whose +Z faces `to` (like LookRotation): object to world,
    // not a view matrix.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
    // The view matrix of a camera with this world position and rotation (see the class comment).
    static Matrix4x4 WorldToCamera(const Vector3& position, const Quaternion& rotation);

    // Full 4x4 transform with the perspective divide; a point mapped to w == 0 gives infinities.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform: ignores the bottom row (faster, and exact for TRS matrices).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Direction: ignores the translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    // The all-zero matrix when `m` is singular (determinant 0 or not finite).
    static Matrix4x4 Inverse(const Matrix4x4& m);
    Matrix4x4 Inverse() const { return Inverse(*this); }
    // False (and `result` untouched) when singular.
    bool TryInverse(Matrix4x4& result) const;
    static Matrix4x4 Transpose(const Matrix4x4& m);
    Matrix4x4 Transpose() const { return Transpose(*this); }
    float Determinant() const;
    bool IsIdentity() const;

  private:
    float values_[16];
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);
// Column by column with Vector4's approximate equality.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

}  // namespace engine
