// The running application: platform, folders, frame-rate target, quitting.
#pragma once

#include <string>
#include <string_view>

#include "engine/application/ApplicationState.h"

namespace engine {

class Application {
public:
    static Platform platform();
    static void SetPlatform(Platform platform);
    static bool isEditor();
    static bool isMobilePlatform();
    static bool isPlaying();
    static bool isHeadless();
    static const std::string& persistentDataPath();
    static const std::string& temporaryCachePath();
    static std::string streamingAssetsPath();
    static std::string resourcesPath();
    static std::string scenesPath();
    static const std::string& version();
    static const std::string& productName();
    static bool isDebugBuild();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // Asks the main loop to stop after this frame.
    static void Quit();
    static bool quitRequested();
    static std::string_view PlatformName(Platform platform);
    static std::string_view LanguageName(SystemLanguage language);
    // The system language from a POSIX locale name ("fr_FR.UTF-8" gives French).
    static SystemLanguage LanguageFromLocale(std::string_view locale);
};

// The screen (the window, or the headless frame buffer), in pixels.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static int refreshRate();
    static void SetSize(int width, int height);  // by the window and the headless set-up
    static void SetDpi(float dpi);
    static void SetRefreshRate(int hz);
    // Seconds before the screen dims: -1 never, -2 the system setting.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

}  // namespace engine
