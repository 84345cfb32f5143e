/*
 * Checks the questions Devices answers about the current device: its family, GPS, gyroscope and
 * cameras. Each test first sets the engine's device model, and sometimes its platform, and then
 * asks. On a device the answers combine the model tables with what the engine reports; in the
 * editor, GPS and the webcam feed follow the engine alone. The family is remembered after the
 * first question, whereas the webcam lookup reads the model again on each call.
 */
#include "lib/platform/device/Devices.h"

#include <gtest/gtest.h>

#include "engine/application/Application.h"
#include "engine/device/SystemInfo.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::Devices;

class DevicesTest : public wooltest::EngineFixture {};

struct FamilyCase {
    const char* model;
    bool iphone, ipad, ipod;
};

class DevicesFamilyTest : public DevicesTest, public ::testing::WithParamInterface<FamilyCase> {};

// The match is on the start of the name, so "my iphone" belongs to no family, and neither does an
// empty name.
TEST_P(DevicesFamilyTest, TheFamilyComesFromTheModelsStartInAnyCase) {
    engine::SystemInfo::SetDeviceModel(GetParam().model);
    EXPECT_EQ(Devices::isIphone(), GetParam().iphone);
    EXPECT_EQ(Devices::isIpad(), GetParam().ipad);
    EXPECT_EQ(Devices::isIpod(), GetParam().ipod);
}

INSTANTIATE_TEST_SUITE_P(Models, DevicesFamilyTest,
                         ::testing::Values(FamilyCase{"iPhone7,2", true, false, false},
                                           FamilyCase{"IPAD2,5", false, true, false},
                                           FamilyCase{"iPod5,1", false, false, true},
                                           FamilyCase{"samsung gt-i9300", false, false, false},
                                           FamilyCase{"my iphone", false, false, false}, FamilyCase{"", false, false, false}));

// The first question settles the family, so a model set afterwards has no effect on it. Code that
// sets the model must do so before anything asks for the family.
TEST_F(DevicesTest, TheFamilyIsClassifiedOnceForTheRun) {
    engine::SystemInfo::SetDeviceModel("iPad4,1");
    EXPECT_TRUE(Devices::isIpad());
    engine::SystemInfo::SetDeviceModel("iPhone6,1");
    EXPECT_TRUE(Devices::isIpad());
    EXPECT_FALSE(Devices::isIphone());
}

struct GpsCase {
    const char* model;
    bool hasGps;
};

class DevicesGpsTest : public DevicesTest, public ::testing::WithParamInterface<GpsCase> {};

TEST_P(DevicesGpsTest, OnlyIPadsWithoutACellularRadioLackGPS) {
    engine::SystemInfo::SetDeviceModel(GetParam().model);
    EXPECT_EQ(Devices::HasGPS(), GetParam().hasGps);
}

// The iPad2,5 entry appears in two spellings to show that case does not matter. A model that is no
// iPad, known or not, is taken to have GPS.
INSTANTIATE_TEST_SUITE_P(Models, DevicesGpsTest,
                         ::testing::Values(GpsCase{"iPad2,5", false}, GpsCase{"ipad2,5", false},
                                           GpsCase{"IPAD5,1", false}, GpsCase{"iPad2,6", true},
                                           GpsCase{"iPhone7,2", true}, GpsCase{"LENOVO 20XW", true}));

TEST_F(DevicesTest, InTheEditorGPSIsTheEnginesLocationService) {
    engine::Application::SetPlatform(engine::Platform::Editor);
    // On a device this model would count as having GPS, as the case above shows, so the false
    // answer below can only come from the engine.
    engine::SystemInfo::SetDeviceModel("iPad2,6");
    EXPECT_EQ(Devices::HasGPS(), engine::SystemInfo::supportsLocationService());
    EXPECT_FALSE(Devices::HasGPS());
}

// A listed model gives false whatever the engine reports; for any other model the engine's own
// answer is passed on.
TEST_F(DevicesTest, AListedGyroscopeIsNeverTrustedAnyOtherIsTheEngines) {
    engine::SystemInfo::SetDeviceModel("SAMSUNG GT-I9100");
    EXPECT_FALSE(Devices::HasReliableGyro());
    engine::SystemInfo::SetDeviceModel("samsung gt-i9300");
    EXPECT_EQ(Devices::HasReliableGyro(), engine::SystemInfo::supportsGyroscope());
}

TEST_F(DevicesTest, TheVirtualCameraFacesTheUserSoThereIsNoBackCamera) {
    // With no camera at all the next check would pass without showing anything about which way a
    // camera faces.
    ASSERT_FALSE(engine::WebCamTexture::devices().empty());
    EXPECT_FALSE(Devices::HasBackCamera());
}

// The model is written in lower case because it is also pasted into the expected message, which
// reports the name in lower case.
struct CameraCase {
    const char* model;
    int width, height;
    bool logsUnknown;
};

class DevicesCameraTest : public DevicesTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(DevicesCameraTest, TheFeedAsksForTheModelsResolutionAt30FramesPerSecond) {
    engine::SystemInfo::SetDeviceModel(GetParam().model);
    const auto feed = Devices::GetWebcamTexture("Virtual Camera");
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(feed->deviceName(), "Virtual Camera");
    EXPECT_EQ(feed->requestedWidth(), GetParam().width);
    EXPECT_EQ(feed->requestedHeight(), GetParam().height);
    EXPECT_EQ(feed->requestedFPS(), 30);
    // The feed is handed over stopped, so the caller has to start it.
    EXPECT_FALSE(feed->isPlaying());
    const std::string unknownLine =
        "0000 Devices.GetWebcamTexture: Unknown device '" + std::string(GetParam().model) + "'\n";
    // Known models must leave the panel empty, so a needless report fails the test too.
    EXPECT_EQ(lib::DevPanel::component()->messages, GetParam().logsUnknown ? unknownLine : "");
}

// There is one known model for each size. The last one is not in the table: it falls back to 640 x
// 480 and is reported, whereas the hudl gets the same size from the table without a message.
INSTANTIATE_TEST_SUITE_P(Models, DevicesCameraTest,
                         ::testing::Values(CameraCase{"iphone3,1", 480, 360, false},
                                           CameraCase{"tesco hudl ht7s3", 640, 480, false},
                                           CameraCase{"samsung sm-g730a", 800, 480, false},
                                           CameraCase{"asus nexus 7", 960, 720, false},
                                           CameraCase{"samsung sph-l900", 1280, 720, false},
                                           CameraCase{"iphone7,2", 1920, 1080, false},
                                           CameraCase{"pixel 7", 640, 480, true}));

TEST_F(DevicesTest, AModelInCapitalsIsLookedUpAndReportedInLowerCase) {
    engine::SystemInfo::SetDeviceModel("iPad4,9");
    // The table key is "ipad4,9", so a width of 1920 shows that the name was lowered before the
    // lookup; the fallback would have given 640.
    EXPECT_EQ(Devices::GetWebcamTexture("Virtual Camera")->requestedWidth(), 1920);
    engine::SystemInfo::SetDeviceModel("LENOVO 20XW");
    Devices::GetWebcamTexture("Virtual Camera");
    EXPECT_EQ(lib::DevPanel::component()->messages, "0000 Devices.GetWebcamTexture: Unknown device 'lenovo 20xw'\n");
}

TEST_F(DevicesTest, InTheEditorTheFeedHasTheEnginesDefaults) {
    engine::Application::SetPlatform(engine::Platform::Editor);
    engine::SystemInfo::SetDeviceModel("unknown model");
    const auto feed = Devices::GetWebcamTexture("Virtual Camera");
    // Built directly from the engine's class, so the test follows the engine's defaults instead of
    // repeating their numbers.
    const engine::WebCamTexture defaults("Virtual Camera");
    EXPECT_EQ(feed->requestedWidth(), defaults.requestedWidth());
    EXPECT_EQ(feed->requestedHeight(), defaults.requestedHeight());
    EXPECT_EQ(feed->requestedFPS(), defaults.requestedFPS());
    // The model is unknown, yet nothing is reported, because in the editor the model does not
    // decide the resolution.
    EXPECT_EQ(lib::DevPanel::component()->messages, "");
}

}  // namespace
