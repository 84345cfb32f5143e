/*
 * Sets the navigator's current page directly, with no transition, then enables the cameras and
 * sets up the wool; a manager missing from the scene is skipped.
 */
#include "game/shell/flow/GroomingStage.h"

#include "engine/reflect/TypeDescription.h"
#include "game/shell/base/CameraManager.h"
#include "game/shell/flow/NavigationManager.h"
#include "game/wool/HairManager.h"

namespace game {

REGISTER_COMPONENT(GroomingStage) {}

void GroomingStage::Start() {
    if (NavigationManager::sInst) NavigationManager::sInst->currentPage = EP_BARBER;
    if (CameraManager::sInst) CameraManager::sInst->EnableCameras();
    if (HairManager::sInst) HairManager::sInst->Init();
}

}  // namespace game
