/*
 * Checks where a developer log line goes depending on whether the application is playing. In play
 * it lands on the panel with a running number and in the console as a debug line; outside play it
 * is a plain information line.
 */
#include "lib/diagnostics/log/DevLog.h"

#include <gtest/gtest.h>

#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::LogLevel;
using lib::DevLog;

class DevLogTest : public wooltest::EngineFixture {};

TEST_F(DevLogTest, HelloInPlayALineIsNumberedOnThePanelAndADebugLineOfTheLog) {
    // Debug lines are dropped by the fixture's own capture, so this one asks to keep them.
    engine::ConsoleCapture log(engine::ConsoleCapture::Debug::Kept);
    DevLog::Log("Sounds: Trying to play unregistered sound 'baa'");
    DevLog::Log("Levels", 3, true);
    // The arguments are joined with commas, and the four-digit number belongs to the panel alone:
    // the console text below has none.
    EXPECT_EQ(lib::DevPanel::component()->messages,
              "0000 Sounds: Trying to play unregistered sound 'baa'\n0001 Levels, 3, true\n");
    ASSERT_EQ(log.Lines().size(), 2u) << log.All();
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Debug);
    EXPECT_EQ(log.Lines()[1].text, "Levels, 3, true");
    EXPECT_FALSE(console_.Contains("Levels")) << "a debug line prints only when asked";
}

TEST_F(DevLogTest, OutsidePlayALineIsInformationUnnumbered) {
    engine().application().isPlaying = false;  // tool code, outside play
    DevLog::Log("Translator: no file for 'xx'");
    ASSERT_EQ(console_.Lines().size(), 1u);
    EXPECT_EQ(console_.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(console_.Lines()[0].text, "Translator: no file for 'xx'");
}

}  // namespace
