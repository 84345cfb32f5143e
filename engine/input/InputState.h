// The input of one frame, built from what happened since the last one. Happenings (a key
// pressed, a finger lifted) are queued as they arrive, from SDL's events or a scripted
// input file alike, and take effect together at BeginFrame, so that "went down this frame"
// means the same for every reader of the frame.
//
// Rules worth knowing:
// - A key or button pressed and released between two frames reads as down and up in one
//   frame, and not held.
// - A touch that begins and ends between two frames shows Began in one frame and Ended in
//   the next, so that no tap is lost.
// - Ended and Canceled touches are reported for one frame, then gone.
// Positions are screen pixels with the origin at the bottom left.
#pragma once

#include <array>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

class InputState {
public:
    static constexpr int kMouseButtons = 3;  // 0 primary, 1 secondary, 2 middle

    // --- happenings, applied at the next BeginFrame ---
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void MouseButtonDown(int button);
    void MouseButtonUp(int button);
    void MouseMove(Vector2 position);
    void MouseWheel(Vector2 delta);
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId, Vector2 position);
    void TouchCancel(int fingerId);
    // The device's acceleration in units of gravity; takes effect at once.
    void SetAcceleration(Vector3 acceleration) { acceleration_ = acceleration; }

    // Starts a frame: forgets last frame's edges and applies what is queued.
    void BeginFrame();

    // --- this frame ---
    bool GetKey(KeyCode key) const { return keys_[Index(key)].held; }
    bool GetKeyDown(KeyCode key) const { return keys_[Index(key)].down; }
    bool GetKeyUp(KeyCode key) const { return keys_[Index(key)].up; }
    bool GetMouseButton(int button) const { return ValidButton(button) && buttons_[button].held; }
    bool GetMouseButtonDown(int button) const { return ValidButton(button) && buttons_[button].down; }
    bool GetMouseButtonUp(int button) const { return ValidButton(button) && buttons_[button].up; }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseScrollDelta() const { return scrollDelta_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The i-th touch in order of arrival; a default Touch for an index out of range.
    Touch GetTouch(int index) const;
    Vector3 acceleration() const { return acceleration_; }

private:
    enum class Kind { KeyDown, KeyUp, ButtonDown, ButtonUp, MouseMove, Wheel, TouchDown, TouchMove, TouchUp, TouchCancel };
    struct Happening {
        Kind kind;
        int code = 0;  // key, button or finger
        Vector2 position;
    };
    struct Edges {
        bool held = false;
        bool down = false;
        bool up = false;
    };

    static int Index(KeyCode key);
    static bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }
    static void Press(Edges& e);
    static void Release(Edges& e);
    void Apply(const Happening& h, std::vector<Happening>& nextFrame);
    Touch* FindTouch(int fingerId);

    std::vector<Happening> queued_;
    std::array<Edges, kKeyCodeCount> keys_{};
    std::array<Edges, kMouseButtons> buttons_{};
    Vector2 mousePosition_;
    Vector2 scrollDelta_;
    std::vector<Touch> touches_;
    Vector3 acceleration_;
};

}  // namespace engine
