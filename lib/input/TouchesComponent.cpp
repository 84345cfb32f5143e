/*
 * Samples the touches, or the mouse in their place, once per frame and runs a small state machine
 * that sends gestures on the event bus. Update fills the shared arrays and count in Touches, then
 * the GUI flags, and only then runs Gestures, which reads both. isTapping, isDragging and
 * isMultiTouch hold the gesture in progress between frames, and the short methods that change them
 * also send the matching event.
 */
#include "lib/input/TouchesComponent.h"

#include <algorithm>

#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/time/Time.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/events/Events.h"
#include "lib/input/Touches.h"
#include "lib/platform/device/ScreenSize.h"

namespace lib {

REGISTER_COMPONENT(TouchesComponent) {}

namespace {
using engine::TouchPhase;
using engine::Vector2;

constexpr int kMouseFinger = 0;   // the finger the primary mouse button stands in for
constexpr int kPrimaryButton = 0;
}  // namespace

void TouchesComponent::ResetDriver() {
    // The infinities make the time checks fail without a separate flag: no time lies beyond
    // infinity plus the tap timeout, and none before minus infinity plus the double-tap timeout.
    tapStartTime = kNever;
    tapStartPos = {};
    doubleTapStartTime = -kNever;
    doubleTapStartPos = {};
    isTapping = false;
    isDragging = false;
    isMultiTouch = false;
    wasMultiTouch = false;
    mouseEndPending = false;
    lastMousePosition = {};
}

void TouchesComponent::Update() {
    ReadTouches();
    Touches::isOverQuickGUI = engine::GUI::HoldsActiveControl();
    Touches::isOverUI = Touches::isOverQuickGUI;
    Gestures();
}

// Steps 1 and 2: the frame's touches by order and by finger; identifiers of 10 and more
// leave their slot in the order empty.
void TouchesComponent::ReadTouches() {
    // Emptied first so that the resize below makes empty slots; Record fills only those whose
    // touch it accepts.
    Touches::touches.clear();
    Touches::fingers = {};
    const int platformCount = engine::Input::touchCount();
    if (platformCount == 0) {
        ReadMouse();
        return;
    }
    // Real touches replace the mouse, so a release still owed for a mouse click is dropped.
    mouseEndPending = false;
    Touches::touchCount = std::min(platformCount, Touches::maxTouches);
    Touches::touches.resize(static_cast<std::size_t>(Touches::touchCount));
    for (int i = 0; i < Touches::touchCount; ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        Record({touch.phase, touch.position, touch.fingerId}, i);
    }
}

// The primary button as finger 0: Began the frame it goes down, Moved or Stationary while
// held, Ended the frame it comes up (or the frame after, when it went down and up at once).
void TouchesComponent::ReadMouse() {
    const Vector2 at = engine::Input::mousePosition();
    std::optional<TouchPhase> phase;
    if (mouseEndPending) {
        phase = TouchPhase::Ended;
        mouseEndPending = false;
    } else if (engine::Input::GetMouseButtonDown(kPrimaryButton)) {
        phase = TouchPhase::Began;
        mouseEndPending = engine::Input::GetMouseButtonUp(kPrimaryButton);
    } else if (engine::Input::GetMouseButtonUp(kPrimaryButton)) {
        phase = TouchPhase::Ended;
    } else if (engine::Input::GetMouseButton(kPrimaryButton)) {
        // Needs the previous frame's pointer, so lastMousePosition may be updated only after this.
        phase = at == lastMousePosition ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    lastMousePosition = at;
    Touches::touchCount = phase ? 1 : 0;
    Touches::touches.resize(static_cast<std::size_t>(Touches::touchCount));
    if (phase) Record({*phase, at, kMouseFinger}, 0);
}

void TouchesComponent::Record(const TouchClone& touch, int index) {
    // A refused touch still counts in touchCount, so Gestures can meet a count of 1 with no first
    // touch.
    if (touch.fingerID < 0 || touch.fingerID >= Touches::maxTouches) return;
    Touches::touches[static_cast<std::size_t>(index)] = touch;
    Touches::fingers[static_cast<std::size_t>(touch.fingerID)] = touch;
}

const TouchClone* TouchesComponent::FirstTouch() const {
    if (Touches::touches.empty() || !Touches::touches[0]) return nullptr;
    return &*Touches::touches[0];
}

float TouchesComponent::CancelDistancePixels() const {
    return ScreenSize::centimetersToPixels(Touches::clickCancelDistanceCentimeters);
}

// Steps 4 to 12 of the frame, in this order; "the first touch" is the first slot, and an
// empty first slot reads as no touch.
void TouchesComponent::Gestures() {
    const int count = Touches::touchCount;
    const TouchClone* first = FirstTouch();
    // Only a finger that lands in this frame starts a press, so one already down when the GUI lets
    // go of its control does not.
    if (!isTapping && !isDragging && !Touches::isOverUI && count == 1 && first && first->phase == TouchPhase::Began) {
        Press();
    }
    // A second finger ends the single-finger gesture first, so release and end drag are sent ahead
    // of start multi-touch.
    if (count > 1 && isTapping) Release();
    if (count > 1 && isDragging) {
        Release();
        EndDrag();
    }
    if (count > 1 && !isMultiTouch && !Touches::isOverUI) StartMultiTouch();
    if (count == 0 && isMultiTouch) EndMultiTouch();
    if (count == 1 && isMultiTouch) {
        EndMultiTouch();
        // The remaining finger landed earlier and need not show Began, so Press is called
        // directly; the flag makes Click ignore this press.
        wasMultiTouch = true;
        Press();
    }
    // The frame of an Ended touch still counts it, so the suppression covers the last lift and is
    // cleared afterwards.
    if (count == 0) wasMultiTouch = false;
    if (isTapping) {
        if (first) {
            // Distance and time are tested before the lift. With the default timeout, a finger
            // pressed at 10.0 and still down at 10.4 has passed 10.3 and becomes a drag even
            // without moving; if that frame is also its Ended one, the drag starts and ends within
            // it.
            if (Vector2::Distance(first->position, tapStartPos) > CancelDistancePixels()) {
                StartDrag();
            } else if (engine::Time::time() > tapStartTime + Touches::clickTimeoutSeconds) {
                StartDrag();
            }
        } else {
            // The touch vanished without an Ended frame, so the press is released and no tap
            // follows.
            Release();
        }
        if (isTapping && first && first->phase == TouchPhase::Ended) {
            Release();
            Click();
        }
    }
    if (isDragging && (!first || first->phase == TouchPhase::Ended)) {
        Release();
        EndDrag();
    }
}

void TouchesComponent::Send(std::string_view type, Vector2 position, const char* trace, bool traceFirst) {
    if (traceFirst && Touches::traceEvents) DevLog::Log(trace);
    Events::Send(type, position);
    if (!traceFirst && Touches::traceEvents) DevLog::Log(trace);
}

void TouchesComponent::Press() {
    isTapping = true;
    isDragging = false;
    tapStartTime = engine::Time::time();
    const TouchClone* first = FirstTouch();
    // The first slot can be empty when Press follows a multi-touch; the tap step of Gestures then
    // releases the press in the same frame.
    tapStartPos = first ? first->position : Vector2{};
    Send(Touches::EVENT_PRESS, tapStartPos, "Touches: Press");
}

void TouchesComponent::Release() {
    isTapping = false;
    isDragging = false;
    tapStartTime = kNever;
    // Carries the point where the press began, not where the finger is now, as the drag events do
    // too.
    Send(Touches::EVENT_RELEASE, tapStartPos, "Touches: Release");
}

void TouchesComponent::StartDrag() {
    isTapping = false;
    isDragging = true;
    tapStartTime = kNever;
    Send(Touches::EVENT_START_DRAG, tapStartPos, "Touches: StartDrag");
}

void TouchesComponent::EndDrag() {
    isTapping = false;
    isDragging = false;
    tapStartTime = kNever;
    Send(Touches::EVENT_END_DRAG, tapStartPos, "Touches: EndDrag");
}

void TouchesComponent::StartMultiTouch() {
    isMultiTouch = true;
    Send(Touches::EVENT_START_MULTITOUCH, tapStartPos, "Touches: Multi-start", true);
}

void TouchesComponent::EndMultiTouch() {
    isMultiTouch = false;
    Send(Touches::EVENT_END_MULTITOUCH, tapStartPos, "Touches: Multi-end", true);
}

void TouchesComponent::Click() {
    if (wasMultiTouch) return;
    const TouchClone* first = FirstTouch();
    const Vector2 at = first ? first->position : tapStartPos;
    const float now = engine::Time::time();
    // With the default timeout, taps at 1.0 and 1.4 on one spot make a double tap, as 1.4 is
    // before 1.5.
    if (Vector2::Distance(at, doubleTapStartPos) < CancelDistancePixels() &&
        now < doubleTapStartTime + Touches::doubleClickTimeoutSeconds) {
        if (Touches::traceEvents) DevLog::Log("Touches: Doubleclick");
        Events::Send(Touches::EVENT_DOUBLE_TAP, doubleTapStartPos);
        // Cleared so that a third quick tap counts as a new first tap, not as another double tap.
        doubleTapStartTime = -kNever;
        return;
    }
    if (Touches::traceEvents) DevLog::Log("Touches: Click");
    Events::Send(Touches::EVENT_TAP, at);
    doubleTapStartTime = now;
    doubleTapStartPos = at;
}

}  // namespace lib
