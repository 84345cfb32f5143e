#include "engine/gui/GuiModule.h"

#include <imgui.h>

#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/gui/ImGuiRenderer.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderDevice.h"

namespace engine {

ENGINE_MODULE(GuiModule, 900);

namespace {

constexpr float kMinimumFrameSeconds = 0.001f;  // ImGui refuses a frame of no time

// The window every control is placed in: the whole screen, invisible, immovable.
constexpr ImGuiWindowFlags kScreenWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                           ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                           ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                                           ImGuiWindowFlags_NoScrollWithMouse;

}  // namespace

GuiModule::GuiModule(Engine& engine) : engine_(engine), renderer_(std::make_unique<ImGuiRenderer>()) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the program
    ImGui::GetIO().LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui::SetCurrentContext(previous ? previous : context_);
}

GuiModule::~GuiModule() {
    // Another context may be current here. The order matters: choose this context, release the
    // renderer, and destroy the context last.
    ImGui::SetCurrentContext(context_);
    renderer_.reset();  // frees the font texture while the context is there
    ImGui::DestroyContext(context_);
}

GuiModule* GuiModule::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<GuiModule>() : nullptr;
}

void GuiModule::BeginGUI() {
    inPass_ = true;
    frameStarted_ = false;
}

bool GuiModule::BeginControl() {
    if (!inPass_) {
        // Warned about once in the module's life, as the same misplaced call would likely repeat
        // every frame.
        if (!warnedOutsidePass_) Console::LogWarning("GUI: controls are drawn only inside OnGUI; this one is skipped");
        warnedOutsidePass_ = true;
        return false;
    }
    // Once no display could be had, later controls give up here without trying again.
    if (unavailable_) return false;
    ImGui::SetCurrentContext(context_);
    if (!frameStarted_) StartFrame();
    // Still false when StartFrame found no display, so the control is skipped in that same call.
    return frameStarted_;
}

void GuiModule::StartFrame() {
    if (!RenderDevice::Acquire() || !Display::Current()) {
        unavailable_ = true;  // the render device said why
        return;
    }
    // Must come before NewFrame, which needs a built font atlas and locks it against changes until
    // the frame ends.
    ApplyFont();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // Two frames with no time between them still pass 0.001 seconds.
    io.DeltaTime = std::max(engine_.time().unscaledDeltaTime, kMinimumFrameSeconds);
    FeedPointer();
    ImGuiStyle& style = ImGui::GetStyle();
    style.Colors[ImGuiCol_Text] = ImVec4(skin_.contentColor.r, skin_.contentColor.g, skin_.contentColor.b,
                                         skin_.contentColor.a);
    ImGui::NewFrame();
    // Numbers restart with each frame, so the third control is number 3 in each pass as long as
    // the same controls precede it.
    controlCount_ = 0;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("##screen", nullptr, kScreenWindow);
    // Begin has already read both values, so popping them here keeps them from the controls
    // inside.
    ImGui::PopStyleVar(2);
    frameStarted_ = true;
}

// The pointer ImGui sees: the first touch if there is one, else the mouse. A press that
// came and went between two frames still reads as held for this one, so a quick tap clicks.
// It reads the input state itself: the pointer an overlay keeps from the game is the GUI's.
void GuiModule::FeedPointer() {
    ImGuiIO& io = ImGui::GetIO();
    InputModule* input = InputModule::Current();
    if (!input) return;
    const InputState& state = input->state();
    Vector2 at = state.mousePosition();
    bool held = state.GetMouseButton(0) || state.GetMouseButtonDown(0);
    if (state.touchCount() > 0) {
        const Touch touch = state.GetTouch(0);
        at = touch.position;
        held = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    }
    io.MousePos = ImVec2(at.x, static_cast<float>(Screen::height()) - at.y);  // ImGui counts from the top
    io.MouseDown[0] = held;
    io.MouseWheel = state.mouseScrollDelta().y;
}

void GuiModule::ApplyFont() {
    // Rebuilding the atlas is costly, so it happens only at the first frame and when the file name
    // or size differs from what was last applied.
    if (fontsBuilt_ && skin_.fontFile == loadedFontFile_ && skin_.fontSize == loadedFontSize_) return;
    // Noted before loading is tried, so a missing file is warned about once and not at each pass.
    loadedFontFile_ = skin_.fontFile;
    loadedFontSize_ = skin_.fontSize;
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    ImFontConfig config;
    // A zero or negative size is raised to one pixel.
    config.SizePixels = std::max(skin_.fontSize, 1.0f);
    std::error_code error;
    const bool haveFile = !skin_.fontFile.empty() && std::filesystem::is_regular_file(skin_.fontFile, error);
    if (!skin_.fontFile.empty() && !haveFile) {
        Console::LogWarning("GUI: no font file '" + skin_.fontFile + "'; the built-in font is used");
    }
    // The built-in font also steps in when the file exists but ImGui gets no font from it.
    if (!haveFile || !io.Fonts->AddFontFromFileTTF(skin_.fontFile.c_str(), config.SizePixels, &config)) {
        io.Fonts->AddFontDefault(&config);
    }
    io.Fonts->Build();
    // The renderer has to learn that the atlas it drew from has been replaced.
    renderer_->FontsChanged();
    fontsBuilt_ = true;
}

void GuiModule::EndGUI() {
    inPass_ = false;
    if (!frameStarted_) {
        activeControl_ = false;
        return;
    }
    ImGui::SetCurrentContext(context_);
    ImGui::End();
    ImGui::Render();
    activeControl_ = ImGui::IsAnyItemActive();
    RenderDevice* device = RenderDevice::Current();
    ImDrawData* drawn = ImGui::GetDrawData();
    // The GUI draws through SDL itself: the frame's drawing recorded so far goes first.
    if (device && drawn->TotalVtxCount > 0 && device->BindTarget(nullptr)) {
        device->Flush();
        renderer_->Draw(Display::Current()->renderer(), drawn);
    }
    frameStarted_ = false;
}

}  // namespace engine
