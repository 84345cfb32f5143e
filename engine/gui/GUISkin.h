// The look of the immediate-mode GUI's controls, which a tool (the developer panel) may
// restyle at any time: a font read from a file, text colours, a background texture for
// text areas and buttons. A style looks the same whether a control is idle, hovered,
// focused or pressed, except that a pressed button with no background darkens.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {

class Texture;

struct GUIStyle {
    Color textColor{1, 1, 1, 1};
    std::shared_ptr<Texture> background;  // stretched over the control; none: the plain frame
    int border = 0;   // pixels of frame line drawn round the control, in the text colour
    int padding = 4;  // pixels between the control's edge and its text
};

struct GUISkin {
    std::string fontFile;  // a TrueType/OpenType file; empty: the built-in font
    float fontSize = 13.0f;  // pixels
    Color contentColor{1, 1, 1, 1};  // multiplies every text colour
    GUIStyle textArea;
    GUIStyle button;
};

}  // namespace engine
