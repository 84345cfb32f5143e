// The one place SDL's event queue is drained: the window module pumps it at the start of
// each frame and hands every event to the listeners (input, the GUI, the application).
// Headless runs without a display still pump (SDL's offscreen driver has no events, but
// scripted input and the audio device may post their own).
#pragma once

#include <functional>

union SDL_Event;

namespace engine {

class PlatformEvents {
public:
    using Listener = std::function<void(const SDL_Event&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    static void Dispatch(const SDL_Event& event);
};

}  // namespace engine
