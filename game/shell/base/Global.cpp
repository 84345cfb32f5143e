/*
 * Passes the game's log lines on to the console, and offers a modulo that wraps negative numbers;
 * the one switch that changes, debugLogging, is cleared by Reset.
 */
#include "game/shell/base/Global.h"

#include "engine/core/Console.h"
#include "engine/core/ServiceResets.h"

namespace game {

namespace {
const engine::ServiceResetRegistrar reset("Global", &Global::Reset);
}

void Global::DebugLog(std::string_view text) {
    engine::Console::Write(debugLogging ? engine::LogLevel::Info : engine::LogLevel::Debug, text);
}

void Global::DebugLogWarning(std::string_view text) { engine::Console::LogWarning(text); }

void Global::DebugLogError(std::string_view text) { engine::Console::LogError(text); }

void Global::Assert(bool cond, std::string_view text) {
    if (!cond) DebugLogError(text);
}

int Global::FullMod(int x, int mod) {
    // Checked first because % by 0 is undefined in C++.
    if (mod == 0) {
        engine::Console::LogError("Global.FullMod: the modulus is 0");
        return 0;
    }
    const int r = x % mod;  // C++'s remainder truncates, like x - trunc(x / mod) * mod
    // Lifts a negative remainder into range: -1 with mod 4 leaves -1, and -1 + 4 gives 3.
    return r < 0 ? r + mod : r;
}

void Global::Reset() {
    debugLogging = false;
}

}  // namespace game
