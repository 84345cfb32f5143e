// The immediate-mode GUI engine module: a Dear ImGui context for the engine, started on
// the first control a component draws in its OnGUI (so runs that draw no GUI never open the
// display), and drawn with SDL's renderer into the screen at EndGUI, after the cameras,
// headless or not. ImGui reads the pointer from the Input facade (the mouse, or the first
// touch), so scripted input presses GUI buttons exactly as a player would.
//
// It writes no settings file and takes no keyboard input: the controls it serves (buttons,
// read-only text areas, labels) need none.
#pragma once

#include <memory>
#include <string>

#include "engine/core/EngineModule.h"
#include "engine/gui/GUISkin.h"

struct ImGuiContext;

namespace engine {

class Engine;
class ImGuiRenderer;

class GuiModule : public EngineModule {
public:
    explicit GuiModule(Engine& engine);
    ~GuiModule() override;

    // The running engine's module, or nullptr when there is no engine.
    static GuiModule* Current();

    GUISkin& skin() { return skin_; }
    // Makes the GUI frame ready for a control; false (one console line, the first time)
    // outside the GUI pass, or when there is no display to draw on.
    bool BeginControl();
    // The next control's number in this pass (its identity from pass to pass).
    int NextControlId() { return ++controlCount_; }
    // Whether a control is held (a button pressed and not yet released) as of the last pass.
    bool holdsActiveControl() const { return activeControl_; }

    void BeginGUI() override;
    void EndGUI() override;

private:
    void StartFrame();
    void ApplyFont();
    void FeedPointer();

    Engine& engine_;
    ImGuiContext* context_ = nullptr;
    std::unique_ptr<ImGuiRenderer> renderer_;
    GUISkin skin_;
    std::string loadedFontFile_;
    float loadedFontSize_ = 0.0f;
    bool fontsBuilt_ = false;
    bool inPass_ = false;
    bool frameStarted_ = false;
    bool unavailable_ = false;
    bool warnedOutsidePass_ = false;
    bool activeControl_ = false;
    int controlCount_ = 0;
};

}  // namespace engine
