// Reduces the mouse and the touches to one pointer a frame: whether it went down, is held or
// came up this frame, and where it is. Only the primary mouse button and the first touch
// count.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace game {

class InputManager final : public engine::Component {
public:
    static inline engine::Ref<InputManager> sInst;

    bool keyDown = false;  // the pointer went down this frame
    bool keyHeld = false;  // the pointer is down this frame
    bool keyUp = false;    // the pointer came up, or the touch was cancelled, this frame
    // Screen pixels, origin bottom left: the latest place of the held pointer (kept after it lifts).
    engine::Vector2 downPosition;

    void Awake() override;
    void Update() override;

private:
    void ReadMouse();
    void ReadFirstTouch();
};

}  // namespace game
