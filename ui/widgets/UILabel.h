// A widget that shows UTF-8 text in a font at a size (virtual pixels), tinted by its colour,
// aligned left, centred or right within its rectangle and centred vertically. With `wrap`
// the text breaks at word boundaries to the widget's width; line feeds always break. The
// text's picture is made again only when text, font, size, alignment or width change. Text
// longer than the font's bound (Font::kMaxTextBytes) shows its first part, with one console
// line each time such a text is set.
// With `shrinkToFit`, text that would run out of the widget's rectangle (a long word in one
// language, a line too many in another) is drawn at the largest smaller size that fits,
// down to half its size; below that it is left to overflow.
#pragma once

#include "engine/reflect/FieldTraits.h"
#include <memory>
#include <string>

#include "engine/text/Font.h"
#include "ui/widgets/UIWidget.h"

namespace ui {

class UILabel final : public UIWidget {
public:
    std::string text;
    std::shared_ptr<engine::Font> font;
    int fontSize = 40;  // virtual pixels
    engine::TextAlignment alignment = engine::TextAlignment::Center;
    bool wrap = false;
    bool shrinkToFit = false;  // default off

    // The size the text is drawn at now: fontSize, or smaller where it shrank to fit.
    int printedFontSize();

    // The size of the text as drawn now (wrapped, if it wraps), in virtual pixels.
    engine::Vector2 printedSize();
    // The width the text would take on one line (the widest line), in virtual pixels.
    float preferredWidth() const;

protected:
    std::optional<Quad> Content() override;

private:
    void Refresh();

    std::shared_ptr<engine::Texture> picture_;
    bool Fits() const;

    struct Made {
        std::string text;
        const engine::Font* font = nullptr;
        int fontSize = 0;
        engine::TextAlignment alignment = engine::TextAlignment::Center;
        int wrapWidth = 0;
        bool shrink = false;
        int height = 0;
        bool operator==(const Made&) const = default;
    } made_;
    int printedFontSize_ = 0;
};

}  // namespace ui

ENGINE_ENUM_NAMES(engine::TextAlignment, "Left", "Center", "Right");
