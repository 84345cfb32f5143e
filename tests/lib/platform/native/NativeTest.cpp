/*
 * Plays buzz patterns through the native layer and checks which buzzes come, how long they last
 * and when. A pattern plays its first mark within the call and leaves the rest to a scheduled
 * delay, so the tests look at the console for buzzes, at the remaining pattern, and at the list of
 * delays for a pending continuation. A second fixture turns the editor flag on and expects the
 * calls to do nothing.
 */
#include "lib/platform/native/Native.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application/Application.h"
#include "engine/time/Time.h"
#include "lib/events/Events.h"
#include "lib/events/Delays.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::Native;

// Buzzes reach the desktop plug-in, which notes each on the console; the test reads them
// back frame by frame with the real time at which they came.
class NativeTest : public wooltest::EngineFixture {
protected:
    struct Buzz {
        int milliseconds;
        float at;
    };
    std::vector<Buzz> RunPattern(const std::string& pattern, int frames) {
        std::vector<Buzz> buzzes;
        Step();
        const float start = engine::Time::unscaledTime();
        // Times are taken when the lines are read, so this has to run once per frame; the console
        // is emptied afterwards or the same buzz would be counted again. The number is parsed from
        // just behind "Buzz ", and stoi stops at the first character that is not a digit.
        auto collect = [&] {
            for (const auto& line : console_.Lines()) {
                const auto at = line.text.find("Buzz ");
                if (at == std::string::npos) continue;
                buzzes.push_back({std::stoi(line.text.substr(at + 5)), engine::Time::unscaledTime() - start});
            }
            console_.Clear();
        };
        console_.Clear();
        Native::Buzz(pattern);
        // The first buzz comes during the call itself, before any frame, and so is noted at time
        // 0.
        collect();
        for (int i = 0; i < frames; ++i) {
            Step(1, 0.01f);
            collect();
        }
        return buzzes;
    }
};

TEST_F(NativeTest, HelloTheDesktopPluginAnswersWithTheLocale) {
    EXPECT_FALSE(Native::GetLanguageCode().empty());
    EXPECT_FALSE(Native::HasFlashlight());
    Native::FlashlightOn();
    Native::FlashlightOff();
    EXPECT_TRUE(Native::initialised);
}

TEST_F(NativeTest, TwoDotsAndADashBuzzOnTimeAndEndAfterTheLastPause) {
    const auto buzzes = RunPattern("..-", 60);
    ASSERT_EQ(buzzes.size(), 3u);
    EXPECT_EQ(buzzes[0].milliseconds, 20);
    EXPECT_EQ(buzzes[1].milliseconds, 20);
    EXPECT_EQ(buzzes[2].milliseconds, 300);
    EXPECT_NEAR(buzzes[0].at, 0.0f, 1e-4f);
    // Dots start 0.1 s apart. Frames last 0.01 s, so a buzz may come a frame late, and the third
    // may have gathered two such delays.
    EXPECT_NEAR(buzzes[1].at, 0.1f, 0.011f);
    EXPECT_NEAR(buzzes[2].at, 0.2f, 0.021f);
    EXPECT_TRUE(Native::buzzPattern.empty());
    EXPECT_TRUE(lib::Delays::Scheduled().empty());
}

TEST_F(NativeTest, OtherCharactersAreSkippedAtOnce) {
    const auto buzzes = RunPattern("x.y", 15);
    ASSERT_EQ(buzzes.size(), 1u);
    EXPECT_EQ(buzzes[0].milliseconds, 20);
    EXPECT_NEAR(buzzes[0].at, 0.0f, 1e-4f);
    EXPECT_EQ(Native::buzzPattern, "");
    EXPECT_TRUE(lib::Delays::Scheduled().empty());
}

TEST_F(NativeTest, APatternOfOtherCharactersEndsAtOnceWithoutAContinuation) {
    EXPECT_TRUE(RunPattern("abc", 0).empty());
    EXPECT_TRUE(lib::Delays::Scheduled().empty());
}

TEST_F(NativeTest, ANewPatternReplacesTheRunningOne) {
    Native::Buzz(std::string("- - -"));
    Native::Buzz(std::string("."));
    // The dot has already been taken off the pattern, but its closing pause is still pending. Two
    // delays here would mean that the first pattern's continuation had survived.
    EXPECT_EQ(lib::Delays::Scheduled().size(), 1u);
    EXPECT_TRUE(Native::buzzPattern.empty());
}

TEST_F(NativeTest, APatternKeepsPlayingAcrossASceneChange) {
    Native::Buzz(std::string(".."));
    lib::Events::Send(lib::Events::EVENT_SCENE_CHANGED);
    EXPECT_EQ(lib::Delays::Scheduled().size(), 1u);
}

class NativeEditorTest : public wooltest::EngineFixture {};

TEST_F(NativeEditorTest, InTheEditorNothingIsCalled) {
    // The flag must be up before the first native call, since the calls below are expected to look
    // at it.
    engine().application().isEditor = true;
    Native::Buzz(std::string("..."));
    Native::Buzz(300);
    EXPECT_EQ(Native::GetCountryCode(), "");
    EXPECT_EQ(Native::GetLanguageCode(), "");
    EXPECT_FALSE(Native::HasFlashlight());
    EXPECT_FALSE(console_.Contains("Buzz"));
    EXPECT_TRUE(lib::Delays::Scheduled().empty());
}

}  // namespace
