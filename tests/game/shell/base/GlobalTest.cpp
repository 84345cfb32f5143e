#include "game/shell/base/Global.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace wooltest {
namespace {

using game::Global;

class GlobalTest : public EngineFixture {};

TEST_F(GlobalTest, HelloLoggingIsSilentUntilSwitchedOn) {
    Global::DebugLog("baa");
    EXPECT_FALSE(console_.Contains("baa"));
    Global::debugLogging = true;
    Global::DebugLog("baa");
    Global::DebugLogWarning("woolly");
    Global::DebugLogError("shorn");
    ASSERT_EQ(console_.Lines().size(), 3u);
    EXPECT_EQ(console_.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(console_.Lines()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(console_.Lines()[2].level, engine::LogLevel::Error);
}

TEST_F(GlobalTest, AFailedAssertReportsOnlyWhenLoggingAndTheCallerCarriesOn) {
    Global::Assert(false, "tuft missing");
    Global::Assert(true, "all fine");
    EXPECT_FALSE(console_.Contains("tuft missing"));
    Global::debugLogging = true;
    Global::Assert(false, "tuft missing");
    Global::Assert(true, "all fine");
    EXPECT_EQ(console_.Count("tuft missing"), 1);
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
