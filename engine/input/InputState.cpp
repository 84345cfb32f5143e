/*
 * Turns queued input happenings into the state that readers see for one frame. The public event
 * methods only append to queued_, so nothing they report is visible until BeginFrame runs.
 * BeginFrame first clears what belonged to the last frame, then plays the queue in arrival order
 * through Apply, which updates keys, buttons, pointer and touches.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

void InputState::KeyDown(KeyCode key) { queued_.push_back({Kind::KeyDown, static_cast<int>(key), {}}); }
void InputState::KeyUp(KeyCode key) { queued_.push_back({Kind::KeyUp, static_cast<int>(key), {}}); }
void InputState::MouseButtonDown(int button) { queued_.push_back({Kind::ButtonDown, button, {}}); }
void InputState::MouseButtonUp(int button) { queued_.push_back({Kind::ButtonUp, button, {}}); }
void InputState::MouseMove(Vector2 position) { queued_.push_back({Kind::MouseMove, 0, position}); }
void InputState::MouseWheel(Vector2 delta) { queued_.push_back({Kind::Wheel, 0, delta}); }
void InputState::TouchDown(int fingerId, Vector2 position) { queued_.push_back({Kind::TouchDown, fingerId, position}); }
void InputState::TouchMove(int fingerId, Vector2 position) { queued_.push_back({Kind::TouchMove, fingerId, position}); }
void InputState::TouchUp(int fingerId, Vector2 position) { queued_.push_back({Kind::TouchUp, fingerId, position}); }
void InputState::TouchCancel(int fingerId) { queued_.push_back({Kind::TouchCancel, fingerId, {}}); }

// Clamping keeps every code inside keys_: a negative one lands on None, one past the end on the
// last key.
int InputState::Index(KeyCode key) { return std::clamp(static_cast<int>(key), 0, kKeyCodeCount - 1); }

// The down edge needs a change from not held, so repeated presses of a held key give no new edge.
void InputState::Press(Edges& e) {
    if (!e.held) e.down = true;
    e.held = true;
}

// Leaves `down` alone, so a press and release in one frame show both edges with `held` false.
void InputState::Release(Edges& e) {
    if (e.held) e.up = true;
    e.held = false;
}

Touch InputState::GetTouch(int index) const {
    return index >= 0 && index < touchCount() ? touches_[index] : Touch{};
}

// Ended and canceled touches stay listed for their frame, so they are skipped here: a finger that
// lifts and lands again in one frame gets a second entry with the same id. The pointer is good
// only until touches_ next changes.
Touch* InputState::FindTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [fingerId](const Touch& t) {
        return t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    return it == touches_.end() ? nullptr : &*it;
}

void InputState::BeginFrame() {
    for (Edges& e : keys_) e.down = e.up = false;
    for (Edges& e : buttons_) e.down = e.up = false;
    scrollDelta_ = {};
    // Must run before the phases are reset below, or finished touches would turn Stationary and
    // never leave.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<Happening> happenings;
    // Emptying queued_ first lets Apply put deferred happenings there without changing the list
    // being walked.
    happenings.swap(queued_);
    for (const Happening& h : happenings) Apply(h, queued_);
}

// `nextFrame` receives what must wait a frame: the end of a touch that began in this one.
void InputState::Apply(const Happening& h, std::vector<Happening>& nextFrame) {
    switch (h.kind) {
        case Kind::KeyDown: Press(keys_[Index(static_cast<KeyCode>(h.code))]); break;
        case Kind::KeyUp: Release(keys_[Index(static_cast<KeyCode>(h.code))]); break;
        case Kind::ButtonDown:
            if (ValidButton(h.code)) Press(buttons_[h.code]);
            break;
        case Kind::ButtonUp:
            if (ValidButton(h.code)) Release(buttons_[h.code]);
            break;
        case Kind::MouseMove: mousePosition_ = h.position; break;
        case Kind::Wheel: scrollDelta_ += h.position; break;
        case Kind::TouchDown:
            if (!FindTouch(h.code)) touches_.push_back({h.code, TouchPhase::Began, h.position, {}});
            break;
        case Kind::TouchMove:
            if (Touch* t = FindTouch(h.code)) {
                // Moves add up within a frame: from x 10 to 14 to 20 gives a delta of 10.
                t->deltaPosition += h.position - t->position;
                t->position = h.position;
                // A touch that began in this frame keeps Began even when it also moves.
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            }
            break;
        case Kind::TouchUp:
        case Kind::TouchCancel:
            if (Touch* t = FindTouch(h.code)) {
                if (t->phase == TouchPhase::Began) {
                    nextFrame.push_back(h);
                    break;
                }
                // A cancel carries no position, so the touch stays at its last place.
                if (h.kind == Kind::TouchUp) {
                    t->deltaPosition += h.position - t->position;
                    t->position = h.position;
                }
                t->phase = h.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            break;
    }
}

}  // namespace engine
