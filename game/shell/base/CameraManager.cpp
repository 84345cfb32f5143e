/*
 * Turns both scene cameras off on Awake and on again in EnableCameras, passing over one that is
 * not set.
 */
#include "game/shell/base/CameraManager.h"

#include "engine/reflect/TypeDescription.h"
#include "game/shell/base/Singleton.h"

namespace game {

REGISTER_COMPONENT(CameraManager) {
    d.Field("camera3D", &CameraManager::camera3D);
    d.Field("cameraUI", &CameraManager::cameraUI);
    d.Operation("EnableCameras", &CameraManager::EnableCameras);
}

namespace {
const SingletonReset<CameraManager> reset("CameraManager");
}

void CameraManager::Awake() {
    RegisterSingleton(sInst, *this);
    if (camera3D) camera3D->gameObject()->SetActive(false);
    if (cameraUI) cameraUI->SetEnabled(false);
}

// Has to mirror Awake: camera3D is switched with its whole object, cameraUI as a component alone,
// leaving its object active.
void CameraManager::EnableCameras() {
    if (camera3D) camera3D->gameObject()->SetActive(true);
    if (cameraUI) cameraUI->SetEnabled(true);
}

}  // namespace game
