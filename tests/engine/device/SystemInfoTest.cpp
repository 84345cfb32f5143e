/*
 * Checks the facts reported about the machine, the life of the generated device id, and the
 * graphics names supplied by a callback. SystemInfo keeps its state in statics that outlast an
 * engine, so the tests reset or clear it themselves.
 */
#include "engine/device/SystemInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/application/Application.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::SystemInfo;

class SystemInfoTest : public wooltest::EngineFixture {};

TEST_F(SystemInfoTest, HelloDescribesThisMachine) {
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    EXPECT_TRUE(SystemInfo::operatingSystem().starts_with("Linux ")) << SystemInfo::operatingSystem();
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    EXPECT_FALSE(SystemInfo::processorType().empty());
    EXPECT_GE(SystemInfo::processorCount(), 1);
    EXPECT_FALSE(SystemInfo::supportsVibration());
}

TEST_F(SystemInfoTest, DeviceIdIsRandomKeptAndNotTheMachines) {
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Where this file is absent, machineId stays empty and the comparison below still holds.
    std::ifstream machine("/etc/machine-id");
    std::string machineId;
    std::getline(machine, machineId);
    EXPECT_NE(id, machineId);

    Restart();  // the same data folder: the same device
    // Without the reset, the next call could answer from memory and prove nothing about the id
    // kept in the data folder.
    SystemInfo::Reset();
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

    std::filesystem::remove(std::filesystem::path(engine::Application::persistentDataPath()) / "device-id");
    SystemInfo::Reset();
    EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), id);  // a wiped folder is a new device
}

TEST_F(SystemInfoTest, GraphicsDeviceComesFromTheRenderersSource) {
    SystemInfo::SetGraphicsSource({});
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Unknown");
    // The source is asked when a name is read, so replacing it changes the answer at once; an
    // empty source gives "Unknown".
    SystemInfo::SetGraphicsSource([] { return engine::GraphicsFacts{"llvmpipe", "Mesa"}; });
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "llvmpipe");
    EXPECT_EQ(SystemInfo::graphicsDeviceVendor(), "Mesa");
    SystemInfo::SetGraphicsSource({});
}

}  // namespace
