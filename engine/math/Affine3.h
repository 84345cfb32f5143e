// A placement in space as a 3x3 linear part and a shift: what a transform and its parents do
// to a point, in one multiply. Built from a position, rotation and scale (and back out of
// one as its inverse), and composed by multiplying; transforms keep one per object so that
// world placements need not walk the parents. Not for projections.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Affine3 {
    Vector3 x{1, 0, 0};  // where the unit x axis goes (first column of the linear part)
    Vector3 y{0, 1, 0};
    Vector3 z{0, 0, 1};
    Vector3 shift;  // where the origin goes

    // The turn of a unit quaternion alone.
    static Affine3 Rotation(Quaternion q) {
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        return {{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)},
                {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)},
                {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)},
                {}};
    }

    // Scale first, then rotate, then shift by `position`.
    static Affine3 FromTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        const Affine3 r = Rotation(rotation);
        return {r.x * scale.x, r.y * scale.y, r.z * scale.z, position};
    }

    // The inverse of FromTRS. An axis of zero scale maps everything to zero on that axis
    // rather than dividing by zero.
    static Affine3 InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        auto inverse = [](float s) { return s != 0.0f ? 1.0f / s : 0.0f; };
        const Vector3 inv{inverse(scale.x), inverse(scale.y), inverse(scale.z)};
        const Affine3 r = Rotation(rotation);  // its transpose turns back
        Affine3 m{Vector3::Scale({r.x.x, r.y.x, r.z.x}, inv), Vector3::Scale({r.x.y, r.y.y, r.z.y}, inv),
                  Vector3::Scale({r.x.z, r.y.z, r.z.z}, inv), {}};
        m.shift = -m.Direction(position);
        return m;
    }

    Vector3 Direction(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vector3 Point(Vector3 v) const { return Direction(v) + shift; }
    // This placement after `inner`: (a * b).Point(p) == a.Point(b.Point(p)).
    Affine3 operator*(const Affine3& inner) const {
        return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.shift)};
    }
};

}  // namespace engine
