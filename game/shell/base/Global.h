// The game's global switches and its logging wrappers. Game code logs through DebugLog,
// DebugLogWarning and DebugLogError, which say nothing unless debugLogging is on (it is off
// in every build; a developer flips it from a debugger or a test). Assert never stops the
// program: a failed check is one error line, and the caller carries on.
#pragma once

#include <string_view>

namespace engine {
class Camera;
}

namespace game {

class Global {
public:
    Global() = delete;

    static inline bool debugLogging = false;  // the only switch the game consults
    static inline bool debugDrawing = false;  // kept for developer builds; nothing reads it
    static inline bool debugMode = false;     // kept for developer builds; nothing reads it
    static inline engine::Camera* mainCamera = nullptr;  // never assigned by the game
    static inline engine::Camera* HUDCamera = nullptr;   // never assigned by the game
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
