#include "engine/math/Quaternion.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

// Rotation matrix with the given orthonormal columns (the images of X, Y and Z) as a quaternion.
Quaternion FromBasis(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis) {
    double m00 = xAxis.x, m10 = xAxis.y, m20 = xAxis.z;
    double m01 = yAxis.x, m11 = yAxis.y, m21 = yAxis.z;
    double m02 = zAxis.x, m12 = zAxis.y, m22 = zAxis.z;
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // Divide by the largest of the four candidates to stay well conditioned.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion(static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                      static_cast<float>(qw))
        .Normalized();
}

// Wraps radians into [0, 2pi) with the commercial engine's tolerance: values within 0.0001 rad below 0
// stay as they are, values within 0.0001 rad below 2pi become slightly negative.
double MakePositive(double radians) {
    const double negativeFlip = -0.0001;
    const double positiveFlip = kPi * 2.0 - 0.0001;
    if (radians < negativeFlip) return radians + kPi * 2.0;
    if (radians > positiveFlip) return radians - kPi * 2.0;
    return radians;
}

}  // namespace

float& Quaternion::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
    }
    throw std::out_of_range("Invalid Quaternion index " + std::to_string(index));
}

float Quaternion::operator[](int index) const {
    return const_cast<Quaternion&>(*this)[index];
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // qy * qx * qz expanded: roll about Z first, then pitch about X, then yaw about Y.
    double hx = xDegrees * kDegToRad * 0.5, hy = yDegrees * kDegToRad * 0.5, hz = zDegrees * kDegToRad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
    // Rotation matrix entries in homogeneous form, so a slightly non-unit quaternion scales every
    // entry alike and the atan2 ratios are unaffected. R = Ry * Rx * Rz gives
    //   m12 = -sin(x), m10 = cos(x) sin(z), m11 = cos(x) cos(z), m02 = sin(y) cos(x), m22 = cos(y) cos(x).
    double qx = x, qy = y, qz = z, qw = w;
    double xx = qx * qx, yy = qy * qy, zz = qz * qz, ww = qw * qw;
    double m00 = ww + xx - yy - zz;
    double m01 = 2.0 * (qx * qy - qw * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = ww - xx + yy - zz;
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m22 = ww - xx - yy + zz;

    double cosX = std::sqrt(m10 * m10 + m11 * m11);
    double scale = ww + xx + yy + zz;
    double ex, ey, ez;
    // Within 1e-5 rad of straight up or down, yaw and roll are float noise; collapse to the pole form.
    if (cosX > 1e-5 * scale) {
        ex = std::atan2(-m12, cosX);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else if (m12 < 0.0) {
        // Pitch +90: only yaw - roll is defined; put it all in yaw.
        ex = kPi * 0.5;
        ey = std::atan2(m01, m00);
        ez = 0.0;
    } else {
        // Pitch -90: only yaw + roll is defined.
        ex = -kPi * 0.5;
        ey = std::atan2(-m01, m00);
        ez = 0.0;
    }
    return {static_cast<float>(MakePositive(ex) * kRadToDeg),
            static_cast<float>(MakePositive(ey) * kRadToDeg),
            static_cast<float>(MakePositive(ez) * kRadToDeg)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    double ax = axis.x, ay = axis.y, az = axis.z;
    double mag = std::sqrt(ax * ax + ay * ay + az * az);
    if (mag < 0.000001) return Identity();
    double half = angleDegrees * kDegToRad * 0.5;
    double s = std::sin(half) / mag;
    return {static_cast<float>(ax * s), static_cast<float>(ay * s), static_cast<float>(az * s),
            static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    Quaternion q = Normalized();
    double vx = q.x, vy = q.y, vz = q.z;
    double sinHalf = std::sqrt(vx * vx + vy * vy + vz * vz);
    if (sinHalf < 1e-9) {
        angleDegrees = 0.0f;
        axis = Vector3::Right();
        return;
    }
    angleDegrees = static_cast<float>(2.0 * std::atan2(sinHalf, static_cast<double>(q.w)) * kRadToDeg);
    axis = {static_cast<float>(vx / sinHalf), static_cast<float>(vy / sinHalf),
            static_cast<float>(vz / sinHalf)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    float mag = forward.Magnitude();
    if (mag < Vector3::kEpsilon) return Identity();
    Vector3 zAxis = forward / mag;
    Vector3 xAxis = Vector3::Cross(up, zAxis);
    float xMag = xAxis.Magnitude();
    if (xMag < Vector3::kEpsilon) return FromToRotation(Vector3::Forward(), zAxis);
    xAxis /= xMag;
    Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
    return FromBasis(xAxis, yAxis, zAxis);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    double fx = from.x, fy = from.y, fz = from.z;
    double tx = to.x, ty = to.y, tz = to.z;
    double fMag = std::sqrt(fx * fx + fy * fy + fz * fz);
    double tMag = std::sqrt(tx * tx + ty * ty + tz * tz);
    if (fMag < Vector3::kEpsilon || tMag < Vector3::kEpsilon) return Identity();
    fx /= fMag, fy /= fMag, fz /= fMag;
    tx /= tMag, ty /= tMag, tz /= tMag;

    double dot = fx * tx + fy * ty + fz * tz;
    double cx = fy * tz - fz * ty, cy = fz * tx - fx * tz, cz = fx * ty - fy * tx;
    if (dot < 0.0 && cx * cx + cy * cy + cz * cz < 1e-14) {
        // Opposite directions: any perpendicular axis works. Like the commercial engine, build it from the
        // coordinate axis least aligned with `from`, so Forward -> Back turns about X (up becomes down).
        double ax = 0.0, ay = 0.0, az = 0.0;
        double absX = std::fabs(fx), absY = std::fabs(fy), absZ = std::fabs(fz);
        if (absX < absY) {
            (absX < absZ ? ax : az) = 1.0;
        } else {
            (absY < absZ ? ay : az) = 1.0;
        }
        double px = ay * fz - az * fy, py = az * fx - ax * fz, pz = ax * fy - ay * fx;
        double pMag = std::sqrt(px * px + py * py + pz * pz);
        return {static_cast<float>(px / pMag), static_cast<float>(py / pMag), static_cast<float>(pz / pMag),
                0.0f};
    }
    // Half-angle construction: (sin(a) * axis, 1 + cos(a)) normalises to (sin(a/2) * axis, cos(a/2)).
    double qw = 1.0 + dot;
    double norm = std::sqrt(cx * cx + cy * cy + cz * cz + qw * qw);
    return {static_cast<float>(cx / norm), static_cast<float>(cy / norm), static_cast<float>(cz / norm),
            static_cast<float>(qw / norm)};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // Within float noise of the same rotation counts as exactly 0, so Angle(q, q) == 0.
    if (dot > 1.0f - kEpsilon) return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    double dot = Dot(a, b);
    // q and -q are the same rotation; flip b so the interpolation takes the shorter arc.
    double sign = 1.0;
    if (dot < 0.0) {
        dot = -dot;
        sign = -1.0;
    }
    double wa, wb;
    if (dot > 0.9995) {
        // Nearly equal: sin(angle) is too small to divide by; a normalised lerp is exact enough.
        wa = 1.0 - t;
        wb = t;
    } else {
        double angle = std::acos(dot);
        double invSin = 1.0 / std::sin(angle);
        wa = std::sin((1.0 - t) * angle) * invSin;
        wb = std::sin(t * angle) * invSin;
    }
    wb *= sign;
    Quaternion r(static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                 static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w));
    return r.Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    Quaternion r(a.x + t * (sign * b.x - a.x), a.y + t * (sign * b.y - a.y), a.z + t * (sign * b.z - a.z),
                 a.w + t * (sign * b.w - a.w));
    return r.Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    float t = Mathf::Min(1.0f, maxDegreesDelta / angle);
    // Arriving returns `to` itself, not the sign-flipped copy the shorter-arc slerp may produce.
    if (t >= 1.0f) return to;
    return SlerpUnclamped(from, to, t);
}

Quaternion Quaternion::Normalized() const {
    float mag = std::sqrt(Dot(*this, *this));
    if (mag < Mathf::Epsilon) return Identity();
    return {x / mag, y / mag, z / mag, w / mag};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
    float x = rotation.x * 2.0f;
    float y = rotation.y * 2.0f;
    float z = rotation.z * 2.0f;
    float xx = rotation.x * x;
    float yy = rotation.y * y;
    float zz = rotation.z * z;
    float xy = rotation.x * y;
    float xz = rotation.x * z;
    float yz = rotation.y * z;
    float wx = rotation.w * x;
    float wy = rotation.w * y;
    float wz = rotation.w * z;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

}  // namespace engine
