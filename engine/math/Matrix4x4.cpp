/*
 * Builds, combines, inverts and applies 4x4 transforms held as sixteen floats, column by column.
 * Rotations enter through TRS, which LookAt and WorldToCamera call once they have a quaternion,
 * while the projections write their elements straight into a zero or identity matrix. TryInverse
 * and Determinant share one double-precision adjugate, and Inverse wraps TryInverse. The row and
 * column accessors check their index and throw, unlike element access by m(row, col).
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Callers run this before forming an offset into values_, so a bad index throws before any element
// is read or written. `what` only names the kind of index in the message.
void CheckIndex(int index, const char* what) {
    if (index < 0 || index > 3)
        throw std::out_of_range(std::string("Invalid matrix ") + what + " index " + std::to_string(index));
}

// Adjugate of a column-major 4x4 in double (the cofactor expansion as in MESA's gluInvertMatrix);
// returns the determinant.
double Adjugate(const float* m, double* inv) {
    // Widened before multiplying, because each cofactor sums six signed triple products and
    // near-equal terms that cancel would lose many digits in float.
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = m[i];
    // inv uses the same column-major layout as m, so inv[0], inv[4], inv[8] and inv[12] form row 0
    // of the adjugate. The entries are not yet divided by the determinant.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Row 0 of the adjugate times column 0 of the matrix is element (0, 0) of adj(M) * M, which
    // equals det * I.
    return a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
}

}  // namespace

Matrix4x4::Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                     const Vector4& column3) {
    // This constructor has no initialiser for values_, so all four calls are needed to fill it.
    SetColumn(0, column0);
    SetColumn(1, column1);
    SetColumn(2, column2);
    SetColumn(3, column3);
}

Matrix4x4 Matrix4x4::Zero() {
    Matrix4x4 m;
    // A default-constructed matrix is the identity, so the ones on the diagonal have to be
    // cleared.
    for (float& v : m.values_) v = 0.0f;
    return m;
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckIndex(index, "column");
    const float* c = values_ + index * 4;
    return {c[0], c[1], c[2], c[3]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    CheckIndex(index, "column");
    float* c = values_ + index * 4;
    c[0] = column.x;
    c[1] = column.y;
    c[2] = column.z;
    c[3] = column.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex(index, "row");
    // Neighbours in a row lie four floats apart in column-major storage; row 1 is elements 1, 5, 9
    // and 13.
    return {values_[index], values_[4 + index], values_[8 + index], values_[12 + index]};
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    CheckIndex(index, "row");
    values_[index] = row.x;
    values_[4 + index] = row.y;
    values_[8 + index] = row.z;
    values_[12 + index] = row.w;
}

// Writes the product directly instead of multiplying three matrices. The rotation must be a unit
// quaternion, since the 1 - (yy + zz) form holds only at length 1.
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& q, const Vector3& scale) {
    // x, y and z are the doubled components, so xx stands for 2 * q.x * q.x and wz for 2 * q.w *
    // q.z.
    float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
    float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    float wx = q.w * x, wy = q.w * y, wz = q.w * z;

    Matrix4x4 m;
    // Each rotation column is the image of one axis and takes that axis's scale, so scaling
    // happens before rotating. For 90 degrees about Z and scale.x = 2, zz and wz are both 1 and
    // column 0 becomes (0, 2, 0).
    m(0, 0) = (1.0f - (yy + zz)) * scale.x;
    m(1, 0) = (xy + wz) * scale.x;
    m(2, 0) = (xz - wy) * scale.x;
    m(3, 0) = 0.0f;
    m(0, 1) = (xy - wz) * scale.y;
    m(1, 1) = (1.0f - (xx + zz)) * scale.y;
    m(2, 1) = (yz + wx) * scale.y;
    m(3, 1) = 0.0f;
    m(0, 2) = (xz + wy) * scale.z;
    m(1, 2) = (yz - wx) * scale.z;
    m(2, 2) = (1.0f - (xx + yy)) * scale.z;
    m(3, 2) = 0.0f;
    m(0, 3) = position.x;
    m(1, 3) = position.y;
    m(2, 3) = position.z;
    m(3, 3) = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    // Starts as the identity, so only the translation column needs writing.
    Matrix4x4 m;
    m(0, 3) = offset.x;
    m(1, 3) = offset.y;
    m(2, 3) = offset.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    return TRS(Vector3::Zero(), rotation, Vector3::One());
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    Matrix4x4 m;
    m(0, 0) = scale.x;
    m(1, 1) = scale.y;
    m(2, 2) = scale.z;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // Dividing by 360 rather than 180 converts to radians and halves the angle in one step: 90
    // degrees gives pi / 4 and a cotangent of 1.
    double halfFov = fovDegrees * (3.14159265358979323846 / 360.0);
    double cotangent = std::cos(halfFov) / std::sin(halfFov);
    // Negative when zFar > zNear, which supplies the minus signs of the depth terms below.
    double deltaZ = static_cast<double>(zNear) - zFar;
    Matrix4x4 m = Zero();
    m(0, 0) = static_cast<float>(cotangent / aspect);
    m(1, 1) = static_cast<float>(cotangent);
    // With near 1 and far 3 this is -2 and the next term -3. A point at z = -1 gives 2 - 3 = -1
    // over w = 1, and one at z = -3 gives 6 - 3 = 3 over w = 3, so depth runs from -1 to +1.
    m(2, 2) = static_cast<float>((static_cast<double>(zFar) + zNear) / deltaZ);
    m(2, 3) = static_cast<float>(2.0 * zNear * zFar / deltaZ);
    // Puts -z into w, so the later divide shrinks things with distance.
    m(3, 2) = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    // Starting from the identity leaves the bottom row at (0, 0, 0, 1), so w stays 1 and no
    // perspective is applied.
    Matrix4x4 m;
    // Scale and offset map left to -1 and right to +1: for 0 to 800 they are 0.0025 and -1. The
    // box must have nonzero width, height and depth.
    m(0, 0) = 2.0f / (right - left);
    m(0, 3) = -(right + left) / (right - left);
    m(1, 1) = 2.0f / (top - bottom);
    m(1, 3) = -(top + bottom) / (top - bottom);
    m(2, 2) = -2.0f / (zFar - zNear);
    m(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = Zero();
    m(0, 0) = 2.0f * zNear / (right - left);
    // The off-centre shift sits in the z column so that it survives the divide by -z. It is 0 when
    // left = -right.
    m(0, 2) = (right + left) / (right - left);
    m(1, 1) = 2.0f * zNear / (top - bottom);
    m(1, 2) = (top + bottom) / (top - bottom);
    m(2, 2) = -(zFar + zNear) / (zFar - zNear);
    m(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    m(3, 2) = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // When `to` and `from` nearly coincide LookRotation returns the identity, and when `up` is
    // parallel to the view direction it falls back to the shortest turn from +Z.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

Matrix4x4 Matrix4x4::WorldToCamera(const Vector3& position, const Quaternion& rotation) {
    // Inverse of a rigid transform: rotate by the conjugate, then undo the move.
    Quaternion inverse = Quaternion::Inverse(rotation);
    // An unrotated camera at (0, 0, -10) gets translation (0, 0, 10). The world origin lands at z
    // = 10, and at -10 after the flip, in front of the camera.
    Matrix4x4 m = TRS(-(inverse * position), inverse, Vector3::One());
    // Flip to the right-handed camera space that looks down -Z.
    m.SetRow(2, -m.GetRow(2));
    return m;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Matrix4x4& m = *this;
    float x = m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3);
    float y = m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3);
    float z = m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3);
    float w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
    // An affine matrix gives w = 1 and is unaffected; under a projection this is the perspective
    // divide.
    w = 1.0f / w;
    return {x * w, y * w, z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const Matrix4x4& m = *this;
    // Without the divide, projection matrices need MultiplyPoint instead.
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& m = *this;
    // Scale still applies, so a unit direction may come back with another length.
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

bool Matrix4x4::TryInverse(Matrix4x4& result) const {
    double inv[16];
    double det = Adjugate(values_, inv);
    // Only an exact zero is rejected, with no tolerance, because a small determinant can be
    // perfectly invertible: a uniform scale of 0.001 has about 1e-9.
    if (det == 0.0 || !std::isfinite(det)) return false;
    double invDet = 1.0 / det;
    // The adjugate is complete before the first write, so `result` may be this same matrix.
    for (int i = 0; i < 16; ++i) result.values_[i] = static_cast<float>(inv[i] * invDet);
    return true;
}

Matrix4x4 Matrix4x4::Inverse(const Matrix4x4& m) {
    Matrix4x4 result;
    // A zero matrix is the only sign of failure here; call TryInverse when the caller must tell
    // the cases apart.
    if (!m.TryInverse(result)) return Zero();
    return result;
}

Matrix4x4 Matrix4x4::Transpose(const Matrix4x4& m) {
    Matrix4x4 t;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) t(row, col) = m(col, row);
    return t;
}

float Matrix4x4::Determinant() const {
    double inv[16];
    // Narrowing to float can give 0 for a matrix TryInverse accepts: a uniform scale of 1e-16 has
    // determinant 1e-48, below float's range.
    return static_cast<float>(Adjugate(values_, inv));
}

bool Matrix4x4::IsIdentity() const {
    // Each element is compared with an absolute tolerance, so a small translation error counts the
    // same as a small rotation error.
    const Matrix4x4 identity;
    for (int i = 0; i < 16; ++i)
        if (Mathf::Abs(values_[i] - identity.values_[i]) > Vector3::kEpsilon) return false;
    return true;
}

// The product applies b first and then a, so a parent's matrix goes on the left of its child's.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            r(row, col) =
                a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    // v.w decides whether column 3 counts: 1 moves a point, 0 leaves a direction in place. The
    // resulting w is returned undivided.
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z + m(0, 3) * v.w,
            m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z + m(1, 3) * v.w,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z + m(2, 3) * v.w,
            m(3, 0) * v.x + m(3, 1) * v.y + m(3, 2) * v.z + m(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 4; ++i)
        if (a.GetColumn(i) != b.GetColumn(i)) return false;
    return true;
}

}  // namespace engine
