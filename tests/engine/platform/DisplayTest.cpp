/*
 * Opens a headless display and checks that the graphics device then has a name and vendor. The
 * reset follows the opening, so both are read with the display already open.
 */
#include "engine/platform/Display.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "engine/device/SystemInfo.h"

namespace {

class DisplayTest : public wooltest::EngineFixture {};

TEST_F(DisplayTest, OpeningTheDisplayNamesTheGraphicsDeviceForReports) {
    std::string error;
    ASSERT_NE(engine::Display::Open(/*headless=*/true, 100, 200, &error), nullptr) << error;
    engine::SystemInfo::Reset();
    EXPECT_NE(engine::SystemInfo::graphicsDeviceName(), "Unknown");
    EXPECT_FALSE(engine::SystemInfo::graphicsDeviceVendor().empty());
}

}  // namespace
