/*
 * Answers the plug-in's static calls on a desktop machine. CallStatic() compares the method name,
 * checks the arguments and returns a value or an empty result. Language and country come from the
 * launch options first and the environment's locale second. Bad arguments are logged here, while
 * an unknown name is only flagged through found, for the caller to report.
 */
#include "engine/native/DesktopKestrelpineNative.h"

#include "engine/core/Console.h"
#include "engine/device/LaunchOptions.h"
#include "engine/device/Locale.h"

namespace engine {
namespace {

// Constructed during static initialisation, which makes the class known to PluginBridge under
// kClassName.
const PluginRegistrar<DesktopKestrelpineNative> registrar(DesktopKestrelpineNative::kClassName);

// Logs a mismatch itself, so callers need only stop.
bool Expect(std::string_view method, const std::vector<PluginValue>& args, std::size_t count) {
    if (args.size() == count) return true;
    Console::LogError(std::string("KestrelpineNative.") + std::string(method) + ": expected " +
                      std::to_string(count) + " argument(s), got " + std::to_string(args.size()));
    return false;
}

}  // namespace

std::string DesktopKestrelpineNative::LanguageCode() {
    const std::string& given = LaunchOptions::Current().languageCode;
    return given.empty() ? Locale::FromEnvironment().language : given;
}

// Decided apart from the language: a given language with no given country still takes the country
// from the environment.
std::string DesktopKestrelpineNative::CountryCode() {
    const std::string& given = LaunchOptions::Current().countryCode;
    return given.empty() ? Locale::FromEnvironment().country : given;
}

PluginValue DesktopKestrelpineNative::CallStatic(std::string_view method, const std::vector<PluginValue>& args,
                                                 bool& found) {
    found = true;
    if (method == "Init") {
        // The count check comes first because args[0] may not exist; && skips the type test when
        // it fails.
        if (Expect(method, args, 1) && !std::holds_alternative<PluginObject>(args[0])) {
            Console::LogError("KestrelpineNative.Init: expected the activity");
        }
        return {};
    }
    if (method == "Buzz") {
        if (!Expect(method, args, 1)) return {};
        if (const int* milliseconds = std::get_if<int>(&args[0])) {
            Console::Log("KestrelpineNative: Buzz " + std::to_string(*milliseconds) + " ms (no vibration motor)");
        } else {
            Console::LogError("KestrelpineNative.Buzz: expected milliseconds as an integer");
        }
        return {};
    }
    // A wrong count gives an empty value, not false, so CallStatic<bool> can tell the two apart
    // and logs it.
    if (method == "HasFlashlight") return Expect(method, args, 0) ? PluginValue(false) : PluginValue{};
    if (method == "FlashlightOn" || method == "FlashlightOff") {
        // The result is ignored: the call matters only for its log line.
        Expect(method, args, 0);
        return {};  // no torch on this machine
    }
    if (method == "GetLanguageCode") return Expect(method, args, 0) ? PluginValue(LanguageCode()) : PluginValue{};
    if (method == "GetCountryCode") return Expect(method, args, 0) ? PluginValue(CountryCode()) : PluginValue{};
    found = false;
    return {};
}

}  // namespace engine
