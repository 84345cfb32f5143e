/*
 * Checks the affine transform built from position, rotation and scale against the same sums done
 * by hand with Quaternion and Vector3, and checks its inverse by sending points there and back.
 */
#include "engine/math/Affine3.h"

#include <gtest/gtest.h>

#include "tests/support/ExpectNear.h"

namespace {

using engine::Affine3;
using engine::Quaternion;
using engine::Vector3;

using wooltest::ExpectNear;

TEST(Affine3Test, HelloAPlacementScalesTurnsThenShiftsAndItsInverseUndoesIt) {
    const Vector3 position{3, -2, 5};
    const Vector3 scale{2, 0.5f, 4};
    for (Vector3 euler : {Vector3{0, 0, 90}, Vector3{10, 20, 30}, Vector3{-45, 170, 0}}) {
        const Quaternion turn = Quaternion::Euler(euler);
        const Affine3 m = Affine3::FromTRS(position, turn, scale);
        for (Vector3 p : {Vector3{1, 0, 0}, Vector3{0.5f, -3, 2}}) {
            // With the 90 degree turn, (1, 0, 0) scales to (2, 0, 0), turns to (0, 2, 0) and
            // shifts to (3, 0, 5).
            ExpectNear(m.Point(p), turn * Vector3::Scale(p, scale) + position);
            ExpectNear(Affine3::InverseTRS(position, turn, scale).Point(m.Point(p)), p);
            // In a product the right-hand transform acts first, so the shift of the product is the
            // left one applied to p.
            ExpectNear((m * Affine3::FromTRS(p, Quaternion::Identity(), Vector3::One())).shift, m.Point(p));
        }
    }
}

TEST(Affine3Test, AnAxisOfZeroScaleInvertsToZeroOnThatAxis) {
    // Dividing by the zero x scale is avoided and x becomes 0; the others give (5 - 1) / 2 = 2 and
    // (3 - 0) / 1 = 3.
    const Affine3 back = Affine3::InverseTRS({1, 1, 0}, Quaternion::Identity(), {0, 2, 1});
    ExpectNear(back.Point({5, 5, 3}), {0, 2, 3});
}

}  // namespace
