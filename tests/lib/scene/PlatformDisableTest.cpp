/*
 * Runs one component under different platforms by restarting the engine for each case and checking
 * whether its object is still active after a frame.
 */
#include "lib/scene/PlatformDisable.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

class PlatformDisableTest : public wooltest::EngineFixture {
protected:
    // The options are built from the platform member, so a test has to assign it before calling
    // Restart.
    engine::EngineOptions Options() override {
        engine::EngineOptions options = EngineFixture::Options();
        options.platform = platform;
        return options;
    }
    engine::Platform platform = engine::Platform::Android;
};

TEST_F(PlatformDisableTest, HelloOnAndroidTheFlagSwitchesTheObjectOffAndOtherwiseOn) {
    struct Case {
        engine::Platform platform;
        bool disableOnAndroid;
        bool active;
    };
    const Case cases[] = {
        {engine::Platform::Android, true, false},
        {engine::Platform::Android, false, true},
        {engine::Platform::Desktop, true, true},  // other platforms: left as they are
    };
    for (const Case& c : cases) {
        platform = c.platform;
        Restart();
        auto* disable = engine::GameObject::Create("Torch button")->AddComponent<lib::PlatformDisable>();
        disable->disableOnAndroid = c.disableOnAndroid;
        // The iOS flag is on in each case; the second one still expects an active object, so that
        // flag must not act on Android.
        disable->disableOnIOS = true;
        Step();
        EXPECT_EQ(disable->gameObject()->activeSelf(), c.active) << static_cast<int>(c.platform);
    }
}

}  // namespace
