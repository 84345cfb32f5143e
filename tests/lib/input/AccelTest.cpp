/*
 * Feeds made-up accelerometer readings to the shake detector, one per frame, and checks the events
 * it sends and the speeds it reports. A reading stays in force until the next one is set, so each
 * helper sets it first and then steps. The fixture records the start, peak and end events in one
 * list, but listening begins only when a test calls Accel::Start.
 */
#include "lib/input/Accel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/input/InputModule.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "lib/events/Events.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;
using lib::Accel;
using lib::Events;

const Vector3 kLyingStill{0, 0, -1};  // gravity only, in units of g

// The accelerometer moved through the engine's input, one reading per frame, and the shake
// events written down in the order they came.
class AccelTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (std::string_view type : {Accel::EVENT_SHAKE_START, Accel::EVENT_SHAKE_PEAK, Accel::EVENT_SHAKE_END}) {
            // Registered without autoCleanup, so ForgetAll would leave these recorders in place.
            // The type is captured by value because the loop variable is gone when the event
            // comes.
            Events::Listen(type, lib::Action::Of([this, type] { events.emplace_back(type); }), false);
        }
        // Set before any test calls Start, so detection begins with a device at rest.
        Read(kLyingStill);
    }
    void Read(Vector3 reading) { engine::InputModule::Current()->state().SetAcceleration(reading); }
    void Rest(int frames) {
        Read(kLyingStill);
        Step(frames);
    }
    // A hand shaking the device along x: 3 swings a second, 1.2 g either way.
    void Shake(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The frame counter carries on between calls, so a second Shake continues the wave
            // where the first one stopped.
            const double t = static_cast<double>(shakeFrame++) / 60.0;
            // At 3 swings a second one swing takes 20 frames. Five frames in, the sine is 1 and x
            // reaches 1.2; at fifteen it is at -1.2.
            Read(kLyingStill + Vector3{static_cast<float>(1.2 * std::sin(2 * std::numbers::pi * 3 * t)), 0, 0});
            Step();
        }
    }
    int Count(std::string_view type) const {
        return static_cast<int>(std::count(events.begin(), events.end(), std::string(type)));
    }
    std::vector<std::string> events;
    int shakeFrame = 0;
};

TEST_F(AccelTest, HelloALyingDeviceNeverShakes) {
    Accel::Start();
    Rest(600);
    EXPECT_TRUE(Accel::isListening());
    EXPECT_FALSE(Accel::isShaking());
    EXPECT_EQ(Accel::shakeSpeed(), 0.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(AccelTest, ARecordedShakeStartsOnceSendsPeaksAndEndsAfterTheHandStops) {
    Accel::Start();
    Rest(30);
    Shake(120);
    ASSERT_TRUE(Accel::isShaking());
    EXPECT_EQ(Count(Accel::EVENT_SHAKE_START), 1);
    EXPECT_EQ(events.front(), Accel::EVENT_SHAKE_START);
    // Two peaks per swing, 6 a second; the first few come before the shake is recognised.
    EXPECT_GE(Count(Accel::EVENT_SHAKE_PEAK), 8);
    // At 6 peaks a second, a window of 0.6 s holds three or four of them, which gives 5 or 6.7 a
    // second. The tolerance accepts both.
    EXPECT_NEAR(Accel::shakeSpeed(), 6.0f, 1.7f);
    Rest(120);
    EXPECT_FALSE(Accel::isShaking());
    EXPECT_EQ(Count(Accel::EVENT_SHAKE_END), 1);
    EXPECT_EQ(events.back(), Accel::EVENT_SHAKE_END);
    EXPECT_EQ(Accel::shakeSpeed(), 0.0f);
}

TEST_F(AccelTest, TwoPeaksWithinTheWindowGiveThreeAndAThirdPeaksPerSecond) {
    Accel::Start();
    Rest(10);
    for (int peak = 0; peak < 2; ++peak) {
        Read(kLyingStill + Vector3{1, 0, 0});
        Step();
        Rest(10);
    }
    // The two jolts and their rests take 22 frames, about 0.37 s, so both peaks are still inside
    // the 0.6 s window: 2 / 0.6 = 3.33.
    EXPECT_NEAR(Accel::shakeSpeed(), 2 / 0.6f, 1e-4f);
    EXPECT_NEAR(Accel::curAccel().Magnitude(), 0.0f, 0.02f);  // the quick part dies back at rest
}

TEST_F(AccelTest, StopWhileShakingSendsNoEndAndStopsListening) {
    Accel::Start();
    Shake(120);
    ASSERT_TRUE(Accel::isShaking());
    Accel::Stop();
    EXPECT_FALSE(Accel::isListening());
    EXPECT_FALSE(Accel::isShaking());
    EXPECT_EQ(Accel::shakeSpeed(), 0.0f);
    // The number of events at the stop. Shaking on must not add to it.
    const std::size_t seen = events.size();
    Shake(120);
    EXPECT_EQ(events.size(), seen);
    EXPECT_EQ(Count(Accel::EVENT_SHAKE_END), 0);
}

TEST_F(AccelTest, StartingAgainAfterAStopDuringAShakeBeginsAtRest) {
    Accel::Start();
    Shake(120);
    ASSERT_TRUE(Accel::isShaking());
    Accel::Stop();
    // Stop clears the smoothed figures at once. If they were kept, the next Start could take the
    // old shake for a new one.
    EXPECT_EQ(Accel::shakeSpeedFiltered(), 0.0f);
    EXPECT_EQ(Accel::curAccel().Magnitude(), 0.0f);
    events.clear();
    // Replaces the last reading of the shake before listening begins again.
    Read(kLyingStill);
    Accel::Start();
    Rest(120);  // two seconds lying still
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Accel::isShaking());
}

TEST_F(AccelTest, ReadingsThatAreNotNumbersAreSkippedWithOneLine) {
    Accel::Start();
    Rest(10);
    Read({std::numeric_limits<float>::quiet_NaN(), 0, -1});
    Step(3);
    Read({0, std::numeric_limits<float>::infinity(), -1});
    Step(3);
    Rest(10);
    // A NaN that got into a running filter would stay there, so a finite value after the bad
    // frames shows they were left out.
    EXPECT_TRUE(std::isfinite(Accel::curAccel().Magnitude()));
    EXPECT_FALSE(Accel::isShaking());
    const std::string& log = lib::DevPanel::component()->messages;
    const std::string line = "Accel: Skipping accelerometer readings that are not numbers";
    EXPECT_NE(log.find(line), std::string::npos);
    // The first and the last match are the same, so six unusable frames produced a single line.
    EXPECT_EQ(log.find(line), log.rfind(line));
    // Still listening to usable readings afterwards.
    Shake(120);
    EXPECT_TRUE(Accel::isShaking());
}

}  // namespace

namespace {

TEST_F(AccelTest, FramesOfNoTimeOrOfSecondsNeitherShakeNorBreakTheFigures) {
    Accel::Start();
    // A frame of zero length is the case where dividing by the frame time would fail, and one of 4
    // s is longer than the whole peak window. The normal length comes last.
    for (float frameSeconds : {0.0f, 4.0f, 1.0f / 60.0f}) {
        Read(kLyingStill);
        Step(30, frameSeconds);
        EXPECT_FALSE(Accel::isShaking()) << frameSeconds;
        EXPECT_EQ(Accel::shakeSpeed(), 0.0f) << frameSeconds;
        EXPECT_TRUE(std::isfinite(Accel::shakeSpeedFiltered())) << frameSeconds;
    }
    Shake(120);
    EXPECT_TRUE(Accel::isShaking()) << "still reads a shake afterwards";
}

}  // namespace
