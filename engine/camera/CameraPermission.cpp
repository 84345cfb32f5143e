/*
 * Hands the question to the current engine's camera module, which answers at a later frame start;
 * without an engine the callback is dropped.
 */
#include "engine/camera/CameraPermission.h"

#include "engine/camera/CameraModule.h"
#include "engine/core/Console.h"

namespace engine {

void CameraPermission::Request(std::function<void(bool)> answered) {
    CameraModule* cameras = CameraModule::Current();
    if (!cameras) {
        Console::LogError("CameraPermission: no engine is running to answer");
        return;
    }
    cameras->AskPermission(std::move(answered));
}

}  // namespace engine
