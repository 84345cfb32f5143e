/*
 * Checks which options LaunchOptions::Current() gives with no engine, with one running and with a
 * second nested inside it. Options belong to the engine made with them, so the tests change
 * device_ first and then call Restart() to build an engine from it.
 */
#include "engine/device/LaunchOptions.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using engine::LaunchOptions;

TEST(LaunchOptionsTest, WithoutAnEngineEveryOptionHasItsDefault) {
    const engine::DeviceOptions& device = LaunchOptions::Current();
    EXPECT_EQ(device.cameraPicture, "");
    EXPECT_FALSE(device.denyCamera);
    EXPECT_EQ(device.languageCode, "");
    EXPECT_EQ(device.network, std::nullopt);
}

class RunningLaunchOptionsTest : public wooltest::EngineFixture {};

TEST_F(RunningLaunchOptionsTest, HelloTheRunningEngineGivesTheOptionsItWasMadeWith) {
    device_.cameraPicture = "face.png";
    device_.languageCode = "fr";
    device_.network = engine::NetworkReachability::NotReachable;
    Restart();
    EXPECT_EQ(LaunchOptions::Current().cameraPicture, "face.png");
    EXPECT_EQ(LaunchOptions::Current().languageCode, "fr");
    EXPECT_EQ(LaunchOptions::Current().network, engine::NetworkReachability::NotReachable);
}

TEST_F(RunningLaunchOptionsTest, ANestedEngineGivesItsOwnAndTheOuterOnesComeBack) {
    device_.denyCamera = true;
    Restart();
    {
        engine::EngineOptions inner = Options();
        inner.device.denyCamera = false;
        // The inner engine lives until the closing brace. Current() must follow it while it lives
        // and go back to the outer engine's true afterwards.
        engine::Engine nested(inner);
        EXPECT_FALSE(LaunchOptions::Current().denyCamera);
    }
    EXPECT_TRUE(LaunchOptions::Current().denyCamera);
}

}  // namespace
