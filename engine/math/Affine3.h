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

    // Scale first, then rotate, then shift by `position`.
    static Affine3 FromTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        return {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0}, rotation * Vector3{0, 0, scale.z},
                position};
    }

    // The inverse of FromTRS. An axis of zero scale maps everything to zero on that axis
    // rather than dividing by zero.
    static Affine3 InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        auto inverse = [](float s) { return s != 0.0f ? 1.0f / s : 0.0f; };
        const Vector3 inv{inverse(scale.x), inverse(scale.y), inverse(scale.z)};
        const Quaternion back = rotation.Inverse();
        auto column = [&](Vector3 axis) { return Vector3::Scale(back * axis, inv); };
        Affine3 m{column(Vector3::Right()), column(Vector3::Up()), column(Vector3::Forward()), {}};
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
