// The game's global switches and its logging wrappers. Game code logs through DebugLog,
// DebugLogWarning and DebugLogError into the program's one log (engine::Console): warnings
// and errors always print; DebugLog's traces are debug lines, printed when the program runs
// with --verbose, or as information while debugLogging is on (a developer flips it from a
// debugger or a test). Assert never stops the program: a failed check is one error line,
// and the caller carries on.
#pragma once

#include <string_view>

namespace game {

class Global {
public:
    Global() = delete;

    static inline bool debugLogging = false;  // DebugLog's traces print as information
    static constexpr int MAX_LEVELS = 100;

    static void DebugLog(std::string_view text);
    static void DebugLogWarning(std::string_view text);
    static void DebugLogError(std::string_view text);
    // A failed condition is reported through DebugLogError; execution always continues.
    static void Assert(bool cond, std::string_view text);
    // Non-negative modulo: for mod > 0 the result lies in 0 .. mod - 1. A zero mod is
    // reported on the console and gives 0.
    static int FullMod(int x, int mod);

    // Back to the switches' first values (between tests).
    static void Reset();
};

}  // namespace game
