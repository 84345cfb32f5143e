#include "game/shell/base/InputManager.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeDescription.h"
#include "game/shell/base/Singleton.h"

namespace game {

REGISTER_COMPONENT(InputManager) {}

namespace {
const SingletonReset<InputManager> reset("InputManager");
constexpr int kPrimaryButton = 0;
}  // namespace

void InputManager::Awake() { RegisterSingleton(sInst, *this); }

void InputManager::Update() {
    keyDown = keyHeld = keyUp = false;
    ReadMouse();
    ReadFirstTouch();
}

void InputManager::ReadMouse() {
    using engine::Input;
    if (Input::GetMouseButtonDown(kPrimaryButton)) keyDown = true;
    if (Input::GetMouseButton(kPrimaryButton)) {
        keyHeld = true;
        downPosition = Input::mousePosition();
    }
    if (Input::GetMouseButtonUp(kPrimaryButton)) keyUp = true;
}

// The first touch adds to what the mouse said: it went down, is held, or came up (a cancelled
// touch counts as up). Once the mouse or the touch came up this frame the pointer is not also
// held. The touch's position wins over the mouse's.
void InputManager::ReadFirstTouch() {
    using engine::TouchPhase;
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began:
            keyDown = true;
            if (!keyUp) keyHeld = true;
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            keyUp = true;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!keyUp) keyHeld = true;
            break;
    }
    downPosition = touch.position;
}

}  // namespace game
