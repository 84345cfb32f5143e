/*
 * Opens the window at construction unless the run is headless, then empties SDL's event queue each
 * frame. Every event goes to the platform listeners first and to Handle second, which passes quit,
 * focus and size changes on to Application, the engine and Screen. A failed opening is logged and
 * recorded in started_ rather than thrown.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/platform/Display.h"
#include "engine/platform/PlatformEvents.h"

namespace engine {

Window::Window(Engine& engine) : engine_(engine) {
    if (engine.options().headless) return;
    std::string error;
    if (!Display::DisplayServerReachable()) {
        error = "there is no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    } else {
        Display::Open(false, Screen::width(), Screen::height(), &error);
    }
    // Success is judged by whether a current display exists, not by what Open returns; `error`
    // holds the reason from whichever branch ran.
    if (Display* display = Display::Current()) {
        display->SetTitle(engine.options().product.name);
    } else {
        Console::LogError("Window: cannot open a window: " + error + "; run with --headless to play without one");
        started_ = false;
    }
}

void Window::BeginFrame() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        PlatformEvents::Dispatch(event);
        Handle(event);
    }
}

void Window::WaitForEvent(double seconds) const {
    // A zero or negative wait returns at once, as does a run where SDL's events were never
    // started.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0 || seconds <= 0.0) return;
    // Rounds up, so 0.0004 s waits 1 ms; truncation would give 0 and no sleep.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000.0)));
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Application::Quit();
        return;
    }
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.SendFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine_.SendFocus(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: Screen::SetSize(event.window.data1, event.window.data2); break;
        default: break;
    }
}

ENGINE_MODULE(Window, 0);

}  // namespace engine
