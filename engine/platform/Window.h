// The window module: the first of the engine's modules in every frame. With a display it
// opens the portrait window at once; headless it leaves the display closed until something
// draws (so engine runs that never render never start OpenGL). At the start of each frame it
// drains SDL's event queue, hands every event to the platform listeners (input, the GUI)
// and turns the window's own events into the application's: quit, focus, size.
#pragma once

#include "engine/core/EngineModule.h"

union SDL_Event;

namespace engine {

class Window final : public EngineModule {
public:
    explicit Window(Engine& engine);

    void BeginFrame() override;
    // False when a window was wanted and could not be opened (the reason is on the console);
    // the program then stops with a failing status.
    bool started() const { return started_; }
    // Sleeps until input or another window event comes, or `seconds` have passed; the
    // event stays queued for the next frame.
    void WaitForEvent(double seconds) const;

private:
    void Handle(const SDL_Event& event);

    Engine& engine_;
    bool started_ = true;
};

}  // namespace engine
