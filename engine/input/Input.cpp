/*
 * Answers components' input queries from the current engine's input module. The module is looked
 * up anew on each call and never kept here, so the answers follow whichever engine is current.
 * Without a module the getters read an untouched, empty state and SetAcceleration does nothing.
 */
#include "engine/input/Input.h"

#include "engine/input/InputModule.h"

namespace engine {
namespace {

const InputState& State() {
    static const InputState nothing;
    InputModule* module = InputModule::Current();
    // Both sides are lvalues, so this yields a reference to the module's own state, not a copy.
    return module ? module->state() : nothing;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
Vector2 Input::mousePosition() { return State().mousePosition(); }
Vector2 Input::mouseScrollDelta() { return State().mouseScrollDelta(); }
int Input::touchCount() { return State().touchCount(); }
Touch Input::GetTouch(int index) { return State().GetTouch(index); }
Vector3 Input::acceleration() { return State().acceleration(); }

void Input::SetAcceleration(Vector3 acceleration) {
    // Goes round State(), which gives read-only access.
    if (InputModule* module = InputModule::Current()) module->state().SetAcceleration(acceleration);
}

}  // namespace engine
