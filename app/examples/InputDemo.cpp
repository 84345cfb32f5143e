/*
 * Wires touch and shake events to labels and counters, and can make up an accelerometer reading
 * from the mouse. Awake starts both trackers and registers the listeners: gestures write their
 * label at once, while shakes only raise counts that Update prints. Shake loads a frame counter
 * that the tilt step, run from Update, drains by one each frame.
 */
#include "app/examples/InputDemo.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/application/Application.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/time/Time.h"
#include "lib/events/Events.h"
#include "lib/input/Accel.h"
#include "lib/input/PanZoom2D.h"
#include "lib/input/Touches.h"
#include "ui/widgets/UILabel.h"

namespace lib {

REGISTER_COMPONENT(InputDemo) {
    d.Field("gestureLabel", &InputDemo::gestureLabel);
    d.Field("statusLabel", &InputDemo::statusLabel);
    d.Field("panZoom", &InputDemo::panZoom);
    d.Field("mouseTilts", &InputDemo::mouseTilts);
    d.Operation("Shake", &InputDemo::Shake);
}

void InputDemo::Awake() {
    Touches::Init();
    Accel::Start();
    // The action keeps the bare pointer, so the text must outlive the listener, as these literals
    // do.
    const auto show = [this](const char* gesture) {
        return PayloadAction::Of([this, gesture](const std::any&) { Show(gesture); });
    };
    Events::Listen(Touches::EVENT_TAP, show("Tap"), true);
    Events::Listen(Touches::EVENT_DOUBLE_TAP, show("Double tap"), true);
    Events::Listen(Touches::EVENT_START_DRAG, show("Drag"), true);
    Events::Listen(Touches::EVENT_END_DRAG, show("Drag ended"), true);
    Events::Listen(Touches::EVENT_START_MULTITOUCH, show("Pinch"), true);
    Events::Listen(Accel::EVENT_SHAKE_START, Action::Of<&InputDemo::OnShakeStart>(this, "OnShakeStart"), true);
    Events::Listen(Accel::EVENT_SHAKE_PEAK, Action::Of<&InputDemo::OnShakePeak>(this, "OnShakePeak"), true);
}

void InputDemo::Show(const char* gesture) {
    if (gestureLabel) gestureLabel->text = gesture;
}

void InputDemo::OnShakeStart() { ++shakes; }

void InputDemo::OnShakePeak() { ++peaks; }

// Pressing again during a shake starts the full count afresh and does not add to it.
void InputDemo::Shake() { shakeFramesLeft = kShakeFrames; }

void InputDemo::Update() {
    if (mouseTilts) TiltFromMouse();
    if (!statusLabel) return;
    char text[64];
    if (panZoom) {
        std::snprintf(text, sizeof text, "Zoom x%.2f", static_cast<double>(panZoom->scale()));
    } else {
        std::snprintf(text, sizeof text, "Shakes: %d  (peaks %d)", shakes, peaks);
    }
    statusLabel->text = text;
}

// The pointer's place from the screen's middle leans the reading (held button), the Shake
// button swings it, and letting go levels it again (a desktop reads zero); otherwise the
// reading is left to the platform or the script.
void InputDemo::TiltFromMouse() {
    engine::Vector3 reading;
    bool moved = false;
    if (engine::Input::GetMouseButton(0)) {
        const engine::Vector2 at = engine::Input::mousePosition();
        const float halfW = static_cast<float>(engine::Screen::width()) * 0.5f;
        const float halfH = static_cast<float>(engine::Screen::height()) * 0.5f;
        // Gives -1 to 1 across the screen: at width 1080, a pointer at 810 reads (810 - 540) / 540
        // = 0.5.
        reading.x = (at.x - halfW) / halfW;
        reading.z = (at.y - halfH) / halfH;
        moved = true;
    }
    if (shakeFramesLeft > 0) {
        // Counting down first makes t run from 1/60 to exactly 1, where three whole swings have
        // ended and the sine is back at zero.
        --shakeFramesLeft;
        const double t = static_cast<double>(kShakeFrames - shakeFramesLeft) / 60.0;
        reading.x += kShakeStrength * static_cast<float>(std::sin(2 * std::numbers::pi * kShakeSwingsPerSecond * t));
        moved = true;
    }
    // The extra pass after the last movement sends one zero reading. After that nothing is
    // written, so a scripted reading is not overwritten.
    if (moved || tilted) engine::Input::SetAcceleration(reading);
    tilted = moved;
}

}  // namespace lib
