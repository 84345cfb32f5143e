// Holds the two scene cameras: the world camera that draws the heads and the wool (the tool
// manager casts its touch rays through it) and the UI camera that draws the pages. Both stay
// off from creation until the game starts, so nothing is drawn half set up.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace game {

class CameraManager final : public engine::Component {
public:
    static inline engine::Ref<CameraManager> sInst;

    engine::Ref<engine::Camera> camera3D;  // the world camera; set in the scene
    engine::Ref<engine::Camera> cameraUI;  // the pages' camera; set in the scene

    void Awake() override;
    // Switches both cameras on; called once, when the game starts.
    void EnableCameras();
};

}  // namespace game
