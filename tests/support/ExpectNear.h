// Compares two vectors component by component, each within a tolerance.
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace wooltest {

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace wooltest
