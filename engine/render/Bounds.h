/*
 * Keeps a box as centre and half-size and works out its corners on demand; growing it goes through
 * the corners and SetMinMax turns them back.
 */
#pragma once

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned box given by its centre and half-size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size: (2, 4, 6) is stored as extents (1, 2, 3).
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max) {
        center = (min + max) * 0.5f;
        extents = (max - min) * 0.5f;
    }
    void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
    }
    bool Contains(const Vector3& p) const {
        Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // The world box around this box carried through an affine matrix.
    Bounds Transformed(const Matrix4x4& m) const {
        // Absolute values keep terms of opposite sign from cancelling. A box of half-size 1 turned
        // 45 degrees about z gets 0.707 + 0.707 = 1.414 along x and y.
        Bounds out;
        out.center = m.MultiplyPoint3x4(center);
        for (int row = 0; row < 3; ++row) {
            float e = 0.0f;
            for (int col = 0; col < 3; ++col) e += std::fabs(m(row, col)) * extents[col];
            out.extents[row] = e;
        }
        return out;
    }
};

}  // namespace engine
