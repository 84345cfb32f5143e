/*
 * Gives static access to the current engine's ApplicationState, which Application and Screen share
 * and neither owns. Most calls read or write one field directly, so a change is seen by the next
 * reader. The rest derive something: folders under the runtime path, names for platforms and
 * languages, and a language from a locale name.
 */
#include "engine/application/Application.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "engine/application/ApplicationState.h"
#include "engine/core/EngineParts.h"

namespace engine {

// Looked up afresh on each call, so the accessors follow whichever EngineParts is current. The
// application pointer must already be set, as it is dereferenced unchecked.
static ApplicationState& State() { return *EngineParts::Current().application; }

Platform Application::platform() { return State().platform; }
void Application::SetPlatform(Platform platform) {
    State().platform = platform;
    // isEditor is stored separately from platform, so both are set here to keep them in step.
    State().isEditor = platform == Platform::Editor;
}
bool Application::isEditor() { return State().isEditor; }
bool Application::isMobilePlatform() {
    return State().platform == Platform::Android || State().platform == Platform::IPhonePlayer;
}
bool Application::isPlaying() { return State().isPlaying; }
bool Application::isHeadless() { return State().headless; }
// The string accessors that return a reference point into the state itself; copy the string if it
// must outlive that state or a later change to it.
const std::string& Application::persistentDataPath() { return State().persistentDataPath; }
const std::string& Application::temporaryCachePath() { return State().temporaryCachePath; }
// The three folders below the runtime path are joined on every call and returned by value. With
// runtimePath "game" this gives "game/streaming" on Linux.
std::string Application::streamingAssetsPath() { return (std::filesystem::path(State().runtimePath) / "streaming").string(); }
std::string Application::resourcesPath() { return (std::filesystem::path(State().runtimePath) / "resources").string(); }
std::string Application::scenesPath() { return (std::filesystem::path(State().runtimePath) / "scenes").string(); }
const std::string& Application::version() { return State().version; }
const std::string& Application::productName() { return State().productName; }
bool Application::isDebugBuild() { return State().debugBuild; }
int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
SystemLanguage Application::systemLanguage() { return State().systemLanguage; }
void Application::SetSystemLanguage(SystemLanguage language) { State().systemLanguage = language; }
// Only raises a flag, so the caller carries on and the rest of its code still runs.
void Application::Quit() { State().quitRequested = true; }
bool Application::quitRequested() { return State().quitRequested; }

std::string_view Application::PlatformName(Platform platform) {
    switch (platform) {
        case Platform::Android: return "Android";
        case Platform::IPhonePlayer: return "IPhonePlayer";
        case Platform::Editor: return "LinuxEditor";
        // Desktop leaves the switch for the shared return below, which also answers for a value
        // outside the enum. Having no default label lets the compiler warn about an enumerator
        // that was not handled.
        case Platform::Desktop: break;
    }
    return "LinuxPlayer";
}

// Indexed by the enum's value, so the order must match SystemLanguage exactly: Afrikaans is 0,
// Unknown is 41 and Hungarian, after it, is 42. Too many names fail to compile, but too few would
// leave empty ones at the end.
static constexpr std::array<std::string_view, kSystemLanguageCount> kLanguageNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
    "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Icelandic",
    "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish",
    "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Unknown",
    "Hungarian"};

// The language must be a declared enumerator, as the index is not checked.
std::string_view Application::LanguageName(SystemLanguage language) {
    return kLanguageNames[static_cast<std::size_t>(language)];
}

// Reduces the locale to its lower-case language part and looks that up. Chinese is decided
// separately, because its script depends on what follows the language.
SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
    struct Code {
        std::string_view iso;
        SystemLanguage language;
    };
    // Several codes may share a language, as nb, nn and no do for Norwegian. There is no row for
    // zh, which is answered before this table is searched.
    static constexpr Code kCodes[] = {
        {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
        {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
        {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"is", SystemLanguage::Icelandic},
        {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
        {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},  {"no", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
        {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
        {"sr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak}, {"sl", SystemLanguage::Slovenian},
        {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
        {"hu", SystemLanguage::Hungarian},
    };
    // Drops the encoding and modifier first: "pt_BR.UTF-8" becomes "pt_BR", then "pt_br", and iso
    // below is "pt". When no separator is found, find_first_of gives npos and substr keeps the
    // whole text.
    std::string lower(locale.substr(0, locale.find_first_of(".@")));
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string iso = lower.substr(0, lower.find_first_of("_-"));
    if (iso == "zh") {
        // Searches the whole name, so both region and script tags count: "zh_TW" and "zh-Hant" are
        // traditional, while "zh_CN" and a bare "zh" are simplified.
        const bool traditional = lower.find("tw") != std::string::npos || lower.find("hk") != std::string::npos ||
                                 lower.find("hant") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    for (const Code& c : kCodes) {
        // The whole language part must match, so "eng" does not find "en". An empty locale, "C"
        // and "POSIX" all end as Unknown.
        if (c.iso == iso) return c.language;
    }
    return SystemLanguage::Unknown;
}

int Screen::width() { return State().screenWidth; }
int Screen::height() { return State().screenHeight; }
float Screen::dpi() { return State().screenDpi; }
int Screen::refreshRate() { return State().refreshRate; }
void Screen::SetSize(int width, int height) {
    // Sizes are held to at least one pixel, so SetSize(0, -5) stores 1 by 1 and a ratio of the two
    // never divides by zero.
    State().screenWidth = std::max(1, width);
    State().screenHeight = std::max(1, height);
}
void Screen::SetDpi(float dpi) { State().screenDpi = dpi; }
void Screen::SetRefreshRate(int hz) { State().refreshRate = hz; }
int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }

}  // namespace engine
