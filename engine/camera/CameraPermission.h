// Asking the user for the camera. The answer, yes or no, comes on the main thread at the
// start of a later frame, never inside the call. The desktop grants it; "--deny-camera" on
// the command line refuses it (for tests of the refusal path).
#pragma once

#include <functional>

namespace engine {

class CameraPermission {
public:
    static void Request(std::function<void(bool granted)> answered);
};

}  // namespace engine
