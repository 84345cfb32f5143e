// The immediate-mode GUI as components use it inside OnGUI: buttons, read-only text areas
// and labels placed by rectangles, drawn with the skin, plus the query whether the GUI holds
// an active control (so touch gestures can ignore a finger that presses a GUI button).
//
// Placement convention: GUI rectangles are screen pixels with the origin at the TOP LEFT,
// y down (unlike the engine's other screen positions, which count from the bottom left).
// Outside OnGUI, or with no display to draw on, controls draw nothing and return false.
#pragma once

#include <string_view>

#include "engine/gui/GUISkin.h"
#include "engine/math/Rect.h"

namespace engine {

class GUI {
public:
    // The running engine's skin, to restyle at any time; a new font takes effect at the
    // next GUI pass. Outside an engine: a skin nobody draws with.
    static GUISkin& skin();

    // True in the pass in which the button was released over itself (a click).
    static bool Button(Rect position, std::string_view text);
    // Scrollable text that cannot be edited, in the skin's text-area style or another.
    static void TextArea(Rect position, std::string_view text);
    static void TextArea(Rect position, std::string_view text, const GUIStyle& style);
    static void Label(Rect position, std::string_view text);

    // A control is being held (pressed and not released) as of the last GUI pass.
    static bool HoldsActiveControl();
};

}  // namespace engine
