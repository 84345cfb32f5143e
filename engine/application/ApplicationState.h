// What the application knows about where and how it runs.
#pragma once

#include <string>

namespace engine {

enum class Platform { Desktop, Android, IPhonePlayer, Editor };

// The platform's names of system languages, in the platform's order.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Icelandic, Indonesian, Italian, Japanese,
    Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak,
    Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional,
    Unknown, Hungarian
};
inline constexpr int kSystemLanguageCount = static_cast<int>(SystemLanguage::Hungarian) + 1;

struct ApplicationState {
    Platform platform = Platform::Desktop;
    bool isEditor = false;
    bool isPlaying = true;
    bool headless = false;
    std::string persistentDataPath;   // the app's own folder for saved files
    std::string temporaryCachePath;   // a folder the system may clear
    std::string preferencesFile;      // the preference store, outside the data folder
    std::string runtimePath;          // holds resources/, streaming/ and scenes/
    std::string version;              // the program's, from EngineOptions::product
    std::string productName;          // the program's, from EngineOptions::product
    bool debugBuild = false;
    int targetFrameRate = -1;         // -1: the platform's default
    int sleepTimeout = -2;            // seconds; -1 never sleep, -2 the system setting
    SystemLanguage systemLanguage = SystemLanguage::English;
    bool quitRequested = false;
    bool hasFocus = true;
    int screenWidth = 540;            // pixels; the window or the headless frame buffer
    int screenHeight = 960;
    float screenDpi = 160.0f;
    int refreshRate = 60;
};

}  // namespace engine
