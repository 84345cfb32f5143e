/*
 * Checks the build data read from a JSON resource and the version label made from a cloud build
 * manifest. Tests write their own resource, or switch to a runtime folder without one, before the
 * first query, and then read the values through static accessors. Problems in the data give
 * defaults and a line on the developer panel, which the fixture exposes as text.
 */
#include "lib/diagnostics/build/Build.h"

#include <gtest/gtest.h>

#include "engine/application/Application.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "lib/diagnostics/build/VersionDisplay.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::Build;

class BuildTest : public wooltest::EngineFixture {
protected:
    std::string Log() { return lib::DevPanel::component()->messages; }
};

TEST_F(BuildTest, HelloTheBuildDataIsReadFromTheVersionResource) {
    WriteResource("resources/Version.json", R"({"BundleID": "com.kestrelpine.woollybarber", "Major": "2",
        "Minor": "10", "Revision": "3", "Iteration": "45", "AppName": "Woolly Barber", "SplitBinary": "true",
        "Resources": ["Fonts/Courier Prime", "Textures/GreenSkinBackground"], "StreamingAssets": ["intro.json"]})");
    EXPECT_EQ(Build::bundleID(), "com.kestrelpine.woollybarber");
    EXPECT_EQ(Build::version(), "2.10.3.45");
    EXPECT_EQ(Build::majorMinorRevision(), "2.10.3");
    EXPECT_EQ(Build::appName(), "Woolly Barber");
    EXPECT_TRUE(Build::splitBinary());
    EXPECT_TRUE(Build::ResourceExists("Fonts/Courier Prime"));
    // Names in the file list are matched with their case.
    EXPECT_FALSE(Build::ResourceExists("Fonts/courier prime"));
    EXPECT_TRUE(Build::StreamingAssetExists("intro.json"));
    EXPECT_EQ(Build::PlayStoreURL(), "https://play.google.com/store/apps/details?id=com.kestrelpine.woollybarber");
}

TEST_F(BuildTest, WithoutTheResourceEveryKeyHasItsDefaultAndOneLineIsWritten) {
    UseOwnRuntimeFolder();
    EXPECT_EQ(Build::bundleID(), "unknown");
    EXPECT_EQ(Build::majorMinorRevision(), "0.0.0");
    EXPECT_EQ(Build::version(), "0.0.0.0");
    EXPECT_EQ(Build::datetime(), "Unknown");
    EXPECT_EQ(Build::bundleCode(), "00000");
    EXPECT_FALSE(Build::splitBinary());
    EXPECT_FALSE(Build::ResourceExists("Version"));
    // The whole log is compared, so the failed load must be reported once and not again by each of
    // the queries above.
    EXPECT_EQ(Log(), "0000 Build: Could not find version JSON file\n");
}

TEST_F(BuildTest, NumbersAreReadAsIntegersAndOnlyLowerCaseTrueCounts) {
    WriteResource("resources/Version.json", R"({"Major": "01", "Minor": "x", "SplitBinary": "True"})");
    // This form goes through integers, so "01" becomes 1, and both the unreadable "x" and the
    // absent Revision become 0.
    EXPECT_EQ(Build::majorMinorRevision(), "1.0.0");
    // The full version joins the texts as they were written, so the same data keeps "01" and "x"
    // here.
    EXPECT_EQ(Build::version(), "01.x.0.0");
    EXPECT_FALSE(Build::splitBinary());
    EXPECT_NE(Log().find("Build: Minor is not a number: 'x'"), std::string::npos);
}

TEST_F(BuildTest, TheRealBuildWritesTheResourceWithItsFileLists) {
    // No resource is written first, so these read what the build produced; they check just what
    // holds for any version number.
    EXPECT_NE(Build::bundleID(), "unknown");
    EXPECT_GE(Build::major(), 0);
    EXPECT_TRUE(Build::ResourceExists("Fonts/Courier Prime"));
    EXPECT_TRUE(Build::ResourceExists("Textures/GreenSkinBackground"));
}

TEST(BuildOSVersionTest, TheFirstNumberOfTheSystemDescription) {
    // The first run of digits counts, so this is 9 and not the 28 after it; a text without digits
    // gives 0.
    EXPECT_EQ(Build::OSMajorVersion("Android OS 9 / API-28"), 9);
    EXPECT_EQ(Build::OSMajorVersion("Linux 6.1.0-18-amd64"), 6);
    EXPECT_EQ(Build::OSMajorVersion("no digits"), 0);
}

class VersionDisplayTest : public BuildTest {};

TEST_F(VersionDisplayTest, WithoutAManifestTheLabelIsTheVersion) {
    UseOwnRuntimeFolder();
    engine().application().version = "1.2";
    engine().application().debugBuild = false;
    EXPECT_EQ(Pellworth::Versioning::VersionDisplay::GetVersionNo(), "1.2");
}

TEST_F(VersionDisplayTest, TheLabelJoinsVersionBuildNumberCommitAndDebugMark) {
    WriteResource("resources/CloudBuildManifest.json", R"({"buildNumber": 7, "scmCommitId": "ab12cdef99"})");
    engine().application().version = "1.2";
    engine().application().debugBuild = true;
    // The build number is padded to three digits, the commit is cut to its first six characters,
    // and "-d" is added for a debug build.
    EXPECT_EQ(Pellworth::Versioning::VersionDisplay::GetVersionNo(), "1.2-007-ab12cd-d");
}

}  // namespace
