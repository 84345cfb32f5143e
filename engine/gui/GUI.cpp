/*
 * Draws buttons, text areas and labels as Dear ImGui items at fixed screen rectangles. Each
 * control first calls Ready, which lets the module start its ImGui frame at the first control of a
 * pass and gives null when nothing can be drawn. A StyledControl then stands on the stack around
 * the ImGui call: its constructor pushes the id, colours and spacing and places the cursor, and
 * its destructor pops them. No control's look therefore reaches the next one.
 */
#include "engine/gui/GUI.h"

#include <imgui.h>

#include <string>

#include "engine/gui/GuiModule.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

ImVec4 ToImGui(Color c) { return ImVec4(c.r, c.g, c.b, c.a); }

// Sets up one control at a rectangle in the style: its id scope, its background image,
// its colours and spacing. Undone by the destructor.
class StyledControl {
public:
    StyledControl(GuiModule& module, Rect r, const GUIStyle& style) {
        // Controls are told apart by their place in the pass, so the same label twice is
        // still two controls and a control keeps its identity from pass to pass.
        ImGui::PushID(module.NextControlId());
        const Color& content = module.skin().contentColor;
        const ImVec2 min(r.x, r.y);
        const ImVec2 max(r.x + r.width, r.y + r.height);
        // Null when the style has no background or its texture yields no uploaded copy; the
        // control then keeps ImGui's own frame colours.
        GpuTexture* background = style.background ? style.background->UploadedCopy() : nullptr;
        // Added before the control itself, so the control's text is drawn over the image.
        if (background) ImGui::GetWindowDrawList()->AddImage(background->handle(), min, max);
        // Channel by channel: a style red of 0.8 under a content red of 0.5 gives 0.4.
        const Color text{style.textColor.r * content.r, style.textColor.g * content.g, style.textColor.b * content.b,
                         style.textColor.a * content.a};
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(text));
        ImGui::PushStyleColor(ImGuiCol_Border, ToImGui(text));
        // Counts the colour pushes for the destructor, which must pop exactly as many; a push
        // added here needs its count raised too.
        colours_ = 2;
        if (background) {
            for (ImGuiCol c : {ImGuiCol_Button, ImGuiCol_FrameBg, ImGuiCol_ButtonHovered, ImGuiCol_FrameBgHovered,
                               ImGuiCol_FrameBgActive}) {
                // Fully transparent frame colours let the image show through, alike when idle,
                // hovered or focused.
                ImGui::PushStyleColor(c, ImVec4(0, 0, 0, 0));
            }
            // A quarter-opaque black darkens the image while a button is pressed.
            ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0, 0, 0, 0.25f));
            // Five colours from the loop and one for the pressed button.
            colours_ += 6;
        }
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(static_cast<float>(style.padding), static_cast<float>(style.padding)));
        ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, static_cast<float>(style.border));
        // The next ImGui item starts at the cursor, so the control must be submitted straight
        // after this object is made.
        ImGui::SetCursorScreenPos(min);
        size_ = ImVec2(r.width, r.height);
    }
    ~StyledControl() {
        ImGui::PopStyleVar(2);
        ImGui::PopStyleColor(colours_);
        ImGui::PopID();
    }
    StyledControl(const StyledControl&) = delete;
    StyledControl& operator=(const StyledControl&) = delete;
    ImVec2 size() const { return size_; }

private:
    int colours_ = 0;
    ImVec2 size_;
};

// Controls are drawn only while the module has a frame open.
GuiModule* Ready() {
    GuiModule* module = GuiModule::Current();
    return module && module->BeginControl() ? module : nullptr;
}

}  // namespace

GUISkin& GUI::skin() {
    // Shared by all calls made without a module, so changes to it persist but do not reach a later
    // engine's skin.
    static GUISkin unused;
    GuiModule* module = GuiModule::Current();
    return module ? module->skin() : unused;
}

bool GUI::Button(Rect position, std::string_view text) {
    GuiModule* module = Ready();
    if (!module) return false;
    StyledControl control(*module, position, module->skin().button);
    // A string_view need not end in a null, which ImGui's label must, hence the copy.
    return ImGui::Button(std::string(text).c_str(), control.size());
}

void GUI::TextArea(Rect position, std::string_view text) {
    // The overload calls Ready again, which is harmless: the frame is already started by then.
    if (GuiModule* module = Ready()) TextArea(position, text, module->skin().textArea);
}

void GUI::TextArea(Rect position, std::string_view text, const GUIStyle& style) {
    GuiModule* module = Ready();
    if (!module) return;
    StyledControl control(*module, position, style);
    std::string buffer(text);  // read-only: ImGui never writes into it
    // The size counts the terminating null that the string keeps after its text. The "##" prefix
    // hides the label, and the pushed id keeps text areas apart.
    ImGui::InputTextMultiline("##text", buffer.data(), buffer.size() + 1, control.size(), ImGuiInputTextFlags_ReadOnly);
}

void GUI::Label(Rect position, std::string_view text) {
    GuiModule* module = Ready();
    if (!module) return;
    // A copy, so that dropping the background leaves the skin's text area as it is.
    GUIStyle plain = module->skin().textArea;
    plain.background = nullptr;
    StyledControl control(*module, position, plain);
    // Text that is longer than the rectangle is cut at its edges; the last argument also keeps it
    // within the clip already in force.
    ImGui::PushClipRect(ImVec2(position.x, position.y), ImVec2(position.x + position.width, position.y + position.height), true);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopClipRect();
}

bool GUI::HoldsActiveControl() {
    GuiModule* module = GuiModule::Current();
    return module && module->holdsActiveControl();
}

}  // namespace engine
