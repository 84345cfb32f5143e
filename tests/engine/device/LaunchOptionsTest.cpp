#include "engine/device/LaunchOptions.h"

#include <gtest/gtest.h>

namespace {

using engine::LaunchOptions;

TEST(LaunchOptionsTest, HelloReadsAValueAndAFlag) {
    const std::vector<std::string> arguments = {"--camera", "face.png", "--deny-camera"};
    EXPECT_EQ(LaunchOptions::Value(arguments, "--camera"), "face.png");
    EXPECT_TRUE(LaunchOptions::Has(arguments, "--deny-camera"));
    EXPECT_FALSE(LaunchOptions::Has(arguments, "--lang"));
}

TEST(LaunchOptionsTest, ValuesWithEqualsAndMissingValues) {
    const std::vector<std::string> arguments = {"--lang=fr", "--country", "--camera-x", "y"};
    EXPECT_EQ(LaunchOptions::Value(arguments, "--lang"), "fr");
    EXPECT_EQ(LaunchOptions::Value(arguments, "--country"), std::nullopt);  // the next word is an option
    EXPECT_EQ(LaunchOptions::Value(arguments, "--camera"), std::nullopt);   // a longer name is another option
    EXPECT_FALSE(LaunchOptions::Has(arguments, "--camera"));
}

}  // namespace
