/*
 * Calls go to the device by method name through one plug-in object, which the first operation
 * creates and later ones share. In the editor that pointer stays empty, so each forwarding call
 * tests it first. A pattern plays as a chain of delayed steps: Buzz stores the text, then
 * ContinueBuzzPattern takes one character and schedules itself for the next.
 */
#include "lib/platform/native/Native.h"

#include "engine/application/Application.h"
#include "engine/core/ServiceResets.h"
#include "engine/native/PluginBridge.h"
#include "lib/events/Delays.h"

namespace lib {

namespace {
const engine::ServiceResetRegistrar resetNative("Native", &Native::Reset);

// Forget and Invoke get the same callback object, so a pending step can be found again and
// dropped.
const VoidCallback& Continuation() {
    static const VoidCallback continuation = VoidCallback::Of(&Native::ContinueBuzzPattern, "ContinueBuzzPattern");
    return continuation;
}
}  // namespace

void Native::EnsureInit() {
    if (!initialised) Init();
}

void Native::Init() {
    if (initialised) return;
    // Set before the editor check, so the editor also counts as initialised and later calls don't
    // come back here.
    initialised = true;
    if (engine::Application::isEditor()) return;
    const engine::PluginObject activity = engine::PluginBridge::CurrentActivity();
    plugin = std::make_unique<engine::PluginClass>(kPluginClass);
    plugin->CallStatic("Init", {activity});
}

void Native::Buzz() { Buzz(kDefaultBuzzMs); }

void Native::Buzz(int milliseconds) {
    EnsureInit();
    if (plugin) plugin->CallStatic("Buzz", {milliseconds});
}

void Native::Buzz(const std::string& pattern) {
    EnsureInit();
    if (!plugin) return;
    buzzPattern = pattern;
    ContinueBuzzPattern();
}

void Native::ContinueBuzzPattern() {
    EnsureInit();
    // Drops a step still pending from an earlier pattern; otherwise two chains would eat from the
    // same text. An empty pattern therefore stops a running one.
    Delays::Forget(Continuation());
    while (!buzzPattern.empty()) {
        const char step = buzzPattern.front();
        buzzPattern.erase(0, 1);
        float pause = 0.0f;
        if (step == '.') {
            Buzz(kShortBuzzMs);
            pause = kShortPauseSeconds;
        } else if (step == '-') {
            Buzz(kLongBuzzMs);
            pause = kLongPauseSeconds;
        } else if (step == ' ') {
            pause = kLongPauseSeconds;
        } else {
            continue;  // not part of the pattern language: skipped at once
        }
        // For ".-" this runs twice, waiting 0.1 s and then 0.32 s; the third call finds the text
        // empty and schedules nothing.
        Delays::Invoke(Continuation(), pause, false, false, true);
        return;
    }
}

bool Native::HasFlashlight() {
    EnsureInit();
    return plugin && plugin->CallStatic<bool>("HasFlashlight");
}

void Native::FlashlightOn() {
    EnsureInit();
    if (plugin) plugin->CallStatic("FlashlightOn");
}

void Native::FlashlightOff() {
    EnsureInit();
    if (plugin) plugin->CallStatic("FlashlightOff");
}

std::string Native::GetLanguageCode() {
    EnsureInit();
    return plugin ? plugin->CallStatic<std::string>("GetLanguageCode") : std::string();
}

std::string Native::GetCountryCode() {
    EnsureInit();
    return plugin ? plugin->CallStatic<std::string>("GetCountryCode") : std::string();
}

void Native::Reset() {
    initialised = false;
    buzzPattern.clear();
    plugin.reset();
}

}  // namespace lib
