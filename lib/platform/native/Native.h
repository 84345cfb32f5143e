// The bridge to the Android plug-in class "com.kestrelpine.lib.KestrelpineNative",
// reached through the engine's plug-in bridge: the device's language and country codes,
// vibration (single buzzes and buzz patterns) and the camera flash as a torch. In the
// editor nothing is called: buzzes and the torch do nothing, the codes are empty and there is
// no flashlight. The desktop build serves the plug-in with its own implementation.
//
// A buzz pattern is read one character at a time: "." a 20 ms buzz then 0.1 s pause, "-" a
// 300 ms buzz then 0.32 s, " " no buzz then 0.32 s; other characters are skipped at once.
// The pauses run in real time on the delayed callbacks and survive scene changes; a new
// pattern replaces a running one at once.
#pragma once

#include <memory>
#include <string>

#include "engine/native/PluginBridge.h"

namespace lib {

class Native {
public:
    static constexpr const char* kPluginClass = "com.kestrelpine.lib.KestrelpineNative";
    static constexpr int kDefaultBuzzMs = 20;
    static constexpr int kShortBuzzMs = 20;          // "."
    static constexpr int kLongBuzzMs = 300;          // "-"
    static constexpr float kShortPauseSeconds = 0.1f;  // after "."
    static constexpr float kLongPauseSeconds = 0.32f;  // after "-" and " "

    static inline bool initialised = false;
    // The rest of the pattern still to play.
    static inline std::string buzzPattern;

    static void Init();
    static void Buzz();
    static void Buzz(int milliseconds);
    static void Buzz(const std::string& pattern);
    static void ContinueBuzzPattern();
    static bool HasFlashlight();
    static void FlashlightOn();
    static void FlashlightOff();
    static std::string GetLanguageCode();
    static std::string GetCountryCode();

    // Back to the first state, for a fresh engine.
    static void Reset();

private:
    static void EnsureInit();

    static inline std::unique_ptr<engine::PluginClass> plugin;  // empty in the editor
};

}  // namespace lib
