/*
 * Calls the desktop plug-in by class name through PluginClass, as game code would, and checks its
 * answers and the console lines it leaves. Language and country come from the locale in the
 * environment unless the device options name them. A call that cannot be carried out leaves a
 * console line and gives an empty or default result, so the tests read both.
 */
#include "engine/native/DesktopKestrelpineNative.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using engine::PluginClass;
using engine::PluginValue;

class KestrelpineNativeTest : public wooltest::EngineFixture {};

TEST_F(KestrelpineNativeTest, HelloTheDesktopPluginAnswersThroughTheBridge) {
    setenv("LC_ALL", "en_US.UTF-8", 1);
    PluginClass plugin("com.kestrelpine.lib.KestrelpineNative");
    ASSERT_TRUE(plugin.exists());
    plugin.CallStatic("Init", {engine::PluginBridge::CurrentActivity()});
    EXPECT_EQ(plugin.CallStatic<std::string>("GetLanguageCode"), "en");
    EXPECT_EQ(plugin.CallStatic<std::string>("GetCountryCode"), "US");
    EXPECT_FALSE(plugin.CallStatic<bool>("HasFlashlight"));
    plugin.CallStatic("FlashlightOn");
    plugin.CallStatic("FlashlightOff");
    plugin.CallStatic("Buzz", {20});
    EXPECT_EQ(console_.Count("KestrelpineNative: Buzz 20 ms (no vibration motor)"), 1);
    // The flashlight calls count here too: without a flashlight they are still known methods, so
    // the bridge has nothing to complain about.
    EXPECT_EQ(console_.Count("PluginBridge"), 0);
}

TEST_F(KestrelpineNativeTest, LanguageAndCountryOptionsWin) {
    setenv("LC_ALL", "en_US.UTF-8", 1);
    device_.languageCode = "fr";
    device_.countryCode = "CA";
    // The options are set before the restart. LC_ALL still says en_US, so fr and CA can only have
    // come from the options.
    Restart();
    PluginClass plugin(engine::DesktopKestrelpineNative::kClassName);
    EXPECT_EQ(plugin.CallStatic<std::string>("GetLanguageCode"), "fr");
    EXPECT_EQ(plugin.CallStatic<std::string>("GetCountryCode"), "CA");
}

TEST_F(KestrelpineNativeTest, BadCallsSayWhatWasWrongAndGiveNothing) {
    PluginClass missing("com.example.Nothing");
    EXPECT_FALSE(missing.exists());
    // An untyped call that fails gives std::monostate, while a typed one, as further down, gives
    // the type's default value.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(missing.CallStatic("Init")));
    PluginClass plugin(engine::DesktopKestrelpineNative::kClassName);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(plugin.CallStatic("Explode")));
    plugin.CallStatic("Buzz", {std::string("long")});
    plugin.CallStatic("Buzz");
    EXPECT_EQ(plugin.CallStatic<int>("GetCountryCode"), 0);  // a string, asked as a number
    EXPECT_TRUE(console_.Contains("PluginBridge: no plug-in class com.example.Nothing"));
    EXPECT_TRUE(console_.Contains("has no static method Explode"));
    EXPECT_TRUE(console_.Contains("KestrelpineNative.Buzz: expected milliseconds as an integer"));
    EXPECT_TRUE(console_.Contains("KestrelpineNative.Buzz: expected 1 argument(s), got 0"));
    EXPECT_TRUE(console_.Contains("GetCountryCode gave a result of another type"));
}

}  // namespace
