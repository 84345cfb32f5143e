/*
 * Asks for the camera through the engine and checks that the answer comes with the next step,
 * granted by default and refused when the device options deny it.
 */
#include "engine/camera/CameraPermission.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/EngineFixture.h"

namespace {

class CameraPermissionTest : public wooltest::EngineFixture {
protected:
    std::optional<bool> Ask() {
        std::optional<bool> answer;
        engine::CameraPermission::Request([&](bool granted) { answer = granted; });
        EXPECT_FALSE(answer.has_value());  // never inside the call
        // The callback writes to a local by reference, so it has to run before Ask returns.
        Step();
        return answer;
    }
};

TEST_F(CameraPermissionTest, HelloTheDesktopGrantsTheCamera) { EXPECT_EQ(Ask(), true); }

TEST_F(CameraPermissionTest, DenyCameraRefusesIt) {
    device_.denyCamera = true;
    // The restart makes the engine take up the changed option.
    Restart();
    EXPECT_EQ(Ask(), false);
    EXPECT_TRUE(console_.Contains("CameraPermission: the camera was refused"));
}

}  // namespace
