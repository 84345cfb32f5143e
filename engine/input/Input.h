// What the player does, as components read it each frame: mouse buttons, touches, keys and
// the accelerometer. It reads the input module's state for the running engine; with no
// engine every query reads as nothing pressed.
//
// Screen convention: positions are in screen pixels (the size Screen reports) with the
// origin at the BOTTOM LEFT, x to the right and y up, for the mouse and touches alike.
// (The immediate-mode GUI lays out from the top left; it converts.)
//
// The mouse does not pretend to be a touch: touches come only from SDL's touch events (and
// scripted input). Keys: Escape is also the back key; KeyCode::Menu is the menu key.
// Everything "Down" or "Up" is true for the one frame in which it happened. While an overlay
// of the immediate-mode GUI keeps the pointer (InputModule::KeepPointerForGUI), the mouse's
// buttons, its wheel and the touches read as nothing here.
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // button: 0 primary, 1 secondary, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();  // wheel steps this frame, y up

    static int touchCount();
    // The i-th current touch, in the order the fingers came down.
    static Touch GetTouch(int index);

    // The device's acceleration in units of gravity, in its own axes: zero on a desktop
    // unless a script or a test sets it.
    static Vector3 acceleration();
    static void SetAcceleration(Vector3 acceleration);
};

}  // namespace engine
