/*
 * Starts and resets the touch tracker's shared state and attaches the component that does the
 * per-frame work. Init acts once until Reset puts everything back, and the scene-change listener
 * it registers runs the same attach step again after a scene change.
 */
#include "lib/input/Touches.h"

#include "engine/core/ServiceResets.h"
#include "lib/events/Events.h"
#include "lib/input/TouchesComponent.h"

namespace lib {

RuntimeObject<TouchesComponent> Touches::runtime_{Touches::RUNTIME_NAME};

namespace {
const engine::ServiceResetRegistrar resetTouches("Touches", &Touches::Reset);
}  // namespace

void Touches::Init() {
    if (initialised) return;
    initialised = true;
    Events::Listen(Events::EVENT_SCENE_CHANGED, Action::Of(&Touches::TouchesOnSceneChanged, "TouchesOnSceneChanged"),
                   false);
    // Attaching comes before the driver is asked for below; if there is still none, its reset is
    // skipped.
    TouchesOnSceneChanged();
    isOverUI = true;
    touchCount = 0;
    touches.clear();
    fingers = {};
    if (TouchesComponent* driver = runtime_.driver()) driver->ResetDriver();
}

void Touches::TouchesOnSceneChanged() {
    runtime_.Attach();
}

engine::GameObject* Touches::runtime() { return runtime_.object(); }

TouchesComponent* Touches::component() { return runtime_.driver(); }

void Touches::Reset() {
    initialised = false;
    touchCount = 0;
    touches.clear();
    fingers = {};
    isOverUI = false;
    isOverQuickGUI = false;
    clickTimeoutSeconds = 0.3f;
    doubleClickTimeoutSeconds = 0.5f;
    clickCancelDistanceCentimeters = 0.5f;
    traceEvents = false;
    runtime_.Reset();
}

}  // namespace lib
