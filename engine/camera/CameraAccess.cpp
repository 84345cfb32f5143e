/*
 * Settles the camera question at once from the refuse flag; Current reads Pending until the first
 * Ask, and each Ask overwrites the answer.
 */
#include "engine/camera/CameraAccess.h"

#include "engine/core/Console.h"

namespace engine {
namespace {

CameraAccess::Answer answer = CameraAccess::Answer::Pending;

}  // namespace

void CameraAccess::Ask(bool refuse) {
    if (refuse) Console::Log("CameraPermission: the camera was refused (--deny-camera)");
    answer = refuse ? Answer::Refused : Answer::Granted;
}

CameraAccess::Answer CameraAccess::Current() { return answer; }

}  // namespace engine
