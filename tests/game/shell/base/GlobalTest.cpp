#include "game/shell/base/Global.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace wooltest {
namespace {

using game::Global;

class GlobalTest : public EngineFixture {};

TEST_F(GlobalTest, HelloWarningsAndErrorsAlwaysPrintTracesAreDebugLines) {
    engine::ConsoleCapture withDebug(engine::ConsoleCapture::Debug::Kept);
    Global::DebugLog("baa");
    Global::DebugLogWarning("woolly");
    Global::DebugLogError("shorn");
    // What prints by default: the warning and the error, whatever debugLogging says.
    ASSERT_EQ(console_.Lines().size(), 2u) << console_.All();
    EXPECT_EQ(console_.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(console_.Lines()[1].level, engine::LogLevel::Error);
    // The trace is in the log all the same, as a debug line.
    ASSERT_EQ(withDebug.Lines().size(), 3u);
    EXPECT_EQ(withDebug.Lines()[0].level, engine::LogLevel::Debug);
    EXPECT_EQ(withDebug.Lines()[0].text, "baa");
    // Switched on, the game's traces print as information.
    Global::debugLogging = true;
    Global::DebugLog("baa");
    ASSERT_EQ(console_.Lines().size(), 3u);
    EXPECT_EQ(console_.Lines()[2].level, engine::LogLevel::Info);
}

TEST_F(GlobalTest, AFailedAssertIsAnErrorLineAndTheCallerCarriesOn) {
    Global::Assert(false, "tuft missing");
    Global::Assert(true, "all fine");
    ASSERT_EQ(console_.Count("tuft missing"), 1);
    EXPECT_EQ(console_.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_FALSE(console_.Contains("all fine"));
}

TEST_F(GlobalTest, FullModIsNeverNegative) {
    struct Case {
        int x, mod, expected;
    };
    for (const Case c : {Case{7, 5, 2}, Case{-1, 5, 4}, Case{-5, 5, 0}, Case{-7, 5, 3}, Case{0, 3, 0}, Case{12, 4, 0}}) {
        EXPECT_EQ(Global::FullMod(c.x, c.mod), c.expected) << c.x << " mod " << c.mod;
    }
}

TEST_F(GlobalTest, FullModByZeroIsOneLineAndZero) {
    EXPECT_EQ(Global::FullMod(7, 0), 0);
    EXPECT_EQ(console_.Count("modulus is 0"), 1);
}

}  // namespace
}  // namespace wooltest
