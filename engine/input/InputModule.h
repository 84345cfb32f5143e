// The input engine module: turns SDL's events (handed over through PlatformEvents by the
// window module, which pumps the queue) and the lines of a scripted input file
// (the device option inputScript) into the frame's InputState at BeginFrame.
// Events pumped after our BeginFrame count in the next frame.
// An overlay drawn by the immediate-mode GUI (a tester's panel) can keep the pointer for
// itself: the state still holds every press, but the Input facade reads the mouse's buttons,
// its wheel and the touches as nothing while the pointer is kept.
#pragma once

#include <map>
#include <optional>

#include "engine/core/EngineModule.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"

union SDL_Event;

namespace engine {

class InputModule : public EngineModule {
public:
    explicit InputModule(Engine& engine);
    ~InputModule() override;

    // The running engine's module, or nullptr when there is no engine.
    static InputModule* Current();

    InputState& state() { return state_; }
    bool hasScript() const { return script_.has_value(); }

    // While kept, the pointer reaches only the immediate-mode GUI (which reads state()).
    void KeepPointerForGUI(bool keep) { pointerKeptForGUI_ = keep; }
    bool pointerKeptForGUI() const { return pointerKeptForGUI_; }

    void BeginFrame() override;

private:
    void OnEvent(const SDL_Event& event);
    int FingerFor(long long sdlFinger, bool begin);
    void ForgetFinger(long long sdlFinger);

    Engine& engine_;
    InputState state_;
    std::optional<InputScript> script_;
    int listener_ = 0;
    std::map<long long, int> fingers_;  // SDL's finger ids -> our small ids (lowest free first)
    bool pointerKeptForGUI_ = false;
};

}  // namespace engine
