/*
 * Each query is forwarded to the InputState of the running engine's input module, or to an empty
 * state when there is no engine. Two helpers choose that state: State() for keys, mouse position
 * and acceleration, and PointerState() for buttons, wheel and touches, which also turns empty
 * while the GUI keeps the pointer.
 */
#include "engine/input/Input.h"

#include "engine/input/InputModule.h"

namespace engine {
namespace {

const InputState nothing;

const InputState& State() {
    InputModule* module = InputModule::Current();
    return module ? module->state() : nothing;
}

// The mouse's buttons and wheel and the touches: nothing while the GUI keeps the pointer.
const InputState& PointerState() {
    InputModule* module = InputModule::Current();
    return module && !module->pointerKeptForGUI() ? module->state() : nothing;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
bool Input::GetMouseButton(int button) { return PointerState().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return PointerState().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return PointerState().GetMouseButtonUp(button); }
// Goes through State(), so the position can still be read while the GUI keeps the pointer.
Vector2 Input::mousePosition() { return State().mousePosition(); }
Vector2 Input::mouseScrollDelta() { return PointerState().mouseScrollDelta(); }
int Input::touchCount() { return PointerState().touchCount(); }
Touch Input::GetTouch(int index) { return PointerState().GetTouch(index); }
Vector3 Input::acceleration() { return State().acceleration(); }

void Input::SetAcceleration(Vector3 acceleration) {
    // Without an engine the value is dropped.
    if (InputModule* module = InputModule::Current()) module->state().SetAcceleration(acceleration);
}

}  // namespace engine
