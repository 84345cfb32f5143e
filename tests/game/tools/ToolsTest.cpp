/*
 * Pins SmoothLerp to the half cosine 0.5 - 0.5 cos(pi t), which gives about 0.146 at 0.25 and is
 * flat at both ends.
 */
#include "game/tools/Tools.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wooltest {
namespace {

TEST(ToolsTest, HelloSmoothLerpEasesInAndOutFromZeroToOne) {
    EXPECT_NEAR(game::Tools::SmoothLerp(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(game::Tools::SmoothLerp(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(game::Tools::SmoothLerp(1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(game::Tools::SmoothLerp(0.25f), 0.5f - 0.5f * std::cos(0.25f * 3.14159265f), 1e-6f);
    EXPECT_LT(game::Tools::SmoothLerp(0.1f), 0.1f) << "slow to start";
    EXPECT_GT(game::Tools::SmoothLerp(0.9f), 0.9f) << "slow to stop";
}

}  // namespace
}  // namespace wooltest
