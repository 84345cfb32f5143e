/*
 * Checks the lookup tables keyed by device model: camera size, missing GPS and unreliable
 * gyroscope. The model names here are in lower case, and Devices lowers the engine's model name
 * before it asks.
 */
#include "lib/platform/device/DeviceModels.h"

#include <gtest/gtest.h>

namespace {

using lib::CameraSize;
using lib::DeviceModels;

TEST(DeviceModelsTest, HelloKnownModelsHaveTheirCameraSize) {
    // There is one model for each size tested, and two for 1920 x 1080. A model outside the table
    // gives nullopt, leaving the caller to choose a fallback.
    EXPECT_EQ(DeviceModels::CameraSizeFor("iphone3,1"), (CameraSize{480, 360}));
    EXPECT_EQ(DeviceModels::CameraSizeFor("tesco hudl ht7s3"), (CameraSize{640, 480}));
    EXPECT_EQ(DeviceModels::CameraSizeFor("samsung sph-d710"), (CameraSize{800, 480}));
    EXPECT_EQ(DeviceModels::CameraSizeFor("samsung sm-g900rzwausc"), (CameraSize{960, 720}));
    EXPECT_EQ(DeviceModels::CameraSizeFor("samsung sm-n900"), (CameraSize{1280, 720}));
    EXPECT_EQ(DeviceModels::CameraSizeFor("ipad4,9"), (CameraSize{1920, 1080}));
    EXPECT_EQ(DeviceModels::CameraSizeFor("iphone7,2"), (CameraSize{1920, 1080}));
    EXPECT_EQ(DeviceModels::CameraSizeFor("pixel 7"), std::nullopt);
}

// Adding or removing a camera model means changing this number too.
TEST(DeviceModelsTest, TheCameraTableHoldsAllItsModels) { EXPECT_EQ(DeviceModels::CameraModelCount(), 169); }

TEST(DeviceModelsTest, OnlyCellularIPadsHaveGPS) {
    EXPECT_TRUE(DeviceModels::LacksGPS("ipad2,5"));
    EXPECT_FALSE(DeviceModels::LacksGPS("ipad2,6"));
    // A model that is not listed counts as having GPS, so this answer is no proof that the device
    // has it.
    EXPECT_FALSE(DeviceModels::LacksGPS("iphone6,1"));
}

TEST(DeviceModelsTest, SomeSamsungGyroscopesAreUnreliable) {
    EXPECT_TRUE(DeviceModels::HasUnreliableGyro("samsung gt-i9100"));
    EXPECT_TRUE(DeviceModels::HasUnreliableGyro("samsung sm-n900v"));
    EXPECT_FALSE(DeviceModels::HasUnreliableGyro("samsung gt-i9300"));
}

}  // namespace
