// What the program tells the engine when it makes one: who the program is, where its
// folders are, how it runs, and the stand-ins for the device the desktop plays.
//
// The engine names no product of its own: the name, the version and the folder name all come
// from here. The values are taken as given; the program checks them (app/CommandLine) before
// it makes the engine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/application/ApplicationState.h"
#include "engine/application/NetworkReachability.h"

namespace engine {

// Who the program is.
struct ProductInfo {
    std::string name = "Untitled";       // the window's title, the share folder's name
    std::string version = "0.0.0";       // "major.minor.revision"; Application::version()
    std::string folderName = "untitled"; // under the user's data, cache and config folders
};

// The device as the desktop build plays it.
struct DeviceOptions {
    std::string inputScript;    // file of scripted input played from the first frame; empty: none
    std::string cameraPicture;  // the virtual front camera's picture; empty: the default picture
                                // (the virtual camera is listed when headless or when this is set)
    bool denyCamera = false;    // the user refuses the camera permission
    std::string languageCode;   // the device's language, e.g. "fr"; empty: the locale's
    std::string countryCode;    // the device's country, e.g. "CA"; empty: the locale's
    std::optional<NetworkReachability> network;  // the reachability reported; empty: the machine's
};

struct EngineOptions {
    ProductInfo product;
    std::string dataDir;        // empty: the user's XDG folders, under product.folderName
    std::string runtimeDir;     // resources, streaming assets, scenes; empty: beside the program
    bool headless = false;      // no window, no audio device, virtual camera
    int screenWidth = 0;        // pixels, the window's or the headless frame buffer's; 0: 540
    int screenHeight = 0;       // pixels; 0: 960
    float fixedDeltaTime = 0.02f;  // seconds per physics step, > 0
    std::uint32_t seed = 12345;    // of the random numbers
    Platform platform = Platform::Desktop;
    DeviceOptions device;
};

}  // namespace engine
