/*
 * Turns engine callbacks into sends on the bus, keeping just enough state to know which notices
 * are due. Resize requests are held in flags: a size change or ForceResizeEvent sets them, Update
 * spends them through CheckForResize, and LateUpdate spends the late one. Init arms both, so
 * listeners get a first round of resize events without any size change.
 */
#include "lib/events/EventsComponent.h"

#include "engine/application/Application.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "lib/events/Events.h"

namespace lib {

REGISTER_COMPONENT(EventsComponent) {}

void EventsComponent::Init() {
    frame = 0;
    prevWidth = engine::Screen::width();
    prevHeight = engine::Screen::height();
    triggerResize = true;
    triggerLateResize = true;
    triggerNextFrame = false;
}

void EventsComponent::ForceResizeEvent() {
    triggerResize = true;
    triggerLateResize = true;
}

void EventsComponent::CheckForResize() {
    // Tested before the block below arms triggerNextFrame, so the follow-up cannot go out in the
    // same tick as its resize. It also waits while another resize is pending, so a run of size
    // changes ends in one follow-up.
    if (triggerNextFrame && !triggerResize) {
        Events::Send(Events::EVENT_RESIZE_NEXT_FRAME);
        triggerNextFrame = false;
    }
    if (triggerResize) {
        Events::Send(Events::EVENT_RESIZE_FIRST);
        Events::Send(Events::EVENT_RESIZE);
        triggerResize = false;
        // A detected size change sets only triggerResize, so its late notice is armed here.
        triggerLateResize = true;
        triggerNextFrame = true;
    }
    if (engine::Screen::width() != prevWidth || engine::Screen::height() != prevHeight) {
        prevWidth = engine::Screen::width();
        prevHeight = engine::Screen::height();
        triggerResize = true;
    }
}

void EventsComponent::Awake() {
    sceneLoadedListener_ = engine::SceneManager::AddSceneLoadedListener(
        [](const std::string&) { Events::Send(Events::EVENT_SCENE_CHANGED); });
}

void EventsComponent::OnDestroy() { engine::SceneManager::RemoveSceneLoadedListener(sceneLoadedListener_); }

void EventsComponent::Update() {
    CheckForResize();
    Events::Send(Events::EVENT_UPDATE);
    if (engine::Input::GetKeyDown(engine::KeyCode::Menu)) Events::Send(Events::EVENT_UI_SETTINGS);
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) CheckBackKey();
}

void EventsComponent::CheckBackKey() {
    const float now = engine::Time::time();
    // Adding 0.2 to the lowest float leaves it far below the clock, so a first press is single.
    // Presses at 5.00 and 5.15 give back, then double back; the reset makes one at 5.25 single
    // again.
    if (now <= backTapped + kDoubleBackSeconds) {
        Events::Send(Events::EVENT_UI_DOUBLE_BACK);
        backTapped = kNoBackTap;
    } else {
        Events::Send(Events::EVENT_UI_BACK);
        backTapped = now;
    }
}

void EventsComponent::FixedUpdate() { Events::Send(Events::EVENT_FIXED_UPDATE); }

void EventsComponent::LateUpdate() {
    Events::Send(Events::EVENT_LATE_UPDATE, frame);
    if (triggerLateResize) {
        triggerLateResize = false;
        Events::Send(Events::EVENT_RESIZE_LATE);
    }
    StartRoutine(SendAtEndOfFrame());
    ++frame;
}

engine::Routine EventsComponent::SendAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    Events::Send(Events::EVENT_END_OF_FRAME);
}

void EventsComponent::OnApplicationFocus(bool hasFocus) {
    Events::Send(hasFocus ? Events::EVENT_APP_FOCUS : Events::EVENT_APP_DEFOCUS);
}

void EventsComponent::OnApplicationPause(bool paused) {
    Events::Send(paused ? Events::EVENT_APP_PAUSE : Events::EVENT_APP_RESUME);
}

void EventsComponent::OnApplicationQuit() { Events::Send(Events::EVENT_APP_QUIT); }

}  // namespace lib
