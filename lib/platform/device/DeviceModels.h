// The model tables behind Devices: known device model strings (lower case) and what the
// library knows of them. Kept apart so the tables can be read and tested on their own.
#pragma once

#include <optional>
#include <string_view>

namespace lib {

struct CameraSize {
    int width;   // pixels
    int height;  // pixels
    bool operator==(const CameraSize&) const = default;
};

class DeviceModels {
public:
    // iPads without a cellular radio, hence without GPS.
    static bool LacksGPS(std::string_view lowerModel);
    // Handsets whose gyroscope reports nonsense.
    static bool HasUnreliableGyro(std::string_view lowerModel);
    // The camera resolution to ask for on a known model; nothing for an unknown one.
    static std::optional<CameraSize> CameraSizeFor(std::string_view lowerModel);
    // The number of models in the camera table.
    static int CameraModelCount();
};

}  // namespace lib
