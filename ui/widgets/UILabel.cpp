#include "ui/widgets/UILabel.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"

namespace ui {

REGISTER_COMPONENT(UILabel) {
    d.Base<UIWidget>();
    d.Field("text", &UILabel::text);
    d.Field("font", &UILabel::font);
    d.Field("fontSize", &UILabel::fontSize);
    d.Field("alignment", &UILabel::alignment);
    d.Field("wrap", &UILabel::wrap);
    d.Field("shrinkToFit", &UILabel::shrinkToFit);
}

namespace {
constexpr float kShrinkStep = 0.92f;     // each try is this much smaller than the last
constexpr float kSmallestShare = 0.5f;   // of fontSize: text never shrinks below it
}  // namespace

// Tries ever smaller sizes until the text fits the rectangle (wrapped to its width, if it
// wraps); each try is one render, and only new text or a new rectangle tries again.
void UILabel::Refresh() {
    const Made wanted{text, font.get(), fontSize, alignment, wrap ? width : 0, shrinkToFit, shrinkToFit ? height : 0};
    if (wanted == made_ && (picture_ || text.empty() || !font)) return;
    if (text.size() > engine::Font::kMaxTextBytes && text != made_.text) {
        engine::Console::LogWarning("UILabel '" + gameObject()->name() + "': text of " + std::to_string(text.size()) +
                                    " bytes cut to " + std::to_string(engine::Font::Bounded(text).size()));
    }
    made_ = wanted;
    printedFontSize_ = fontSize;
    picture_ = font ? font->Render(text, fontSize, wanted.wrapWidth, alignment) : nullptr;
    const int smallest = static_cast<int>(static_cast<float>(fontSize) * kSmallestShare);
    while (shrinkToFit && picture_ && !Fits() && printedFontSize_ > smallest) {
        printedFontSize_ = std::max(smallest, static_cast<int>(static_cast<float>(printedFontSize_) * kShrinkStep));
        picture_ = font->Render(text, printedFontSize_, wanted.wrapWidth, alignment);
    }
}

// Fitting means no word broken across lines either: a wrapped line breaks a word longer than
// the width, so every word must fit the width on its own.
bool UILabel::Fits() const {
    if (picture_->width() > width || picture_->height() > height) return false;
    if (!wrap) return true;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::string_view word(text.data() + start, end - start);
        if (!word.empty() && font->Measure(word, printedFontSize_).x > static_cast<float>(width)) return false;
        start = end + 1;
    }
    return true;
}

int UILabel::printedFontSize() {
    Refresh();
    return printedFontSize_;
}

engine::Vector2 UILabel::printedSize() {
    Refresh();
    if (!picture_) return {};
    return {static_cast<float>(picture_->width()), static_cast<float>(picture_->height())};
}

float UILabel::preferredWidth() const { return font ? font->Measure(text, fontSize).x : 0.0f; }

std::optional<UIWidget::Quad> UILabel::Content() {
    Refresh();
    if (!picture_) return std::nullopt;
    const engine::Rect area = localRect();
    const float w = static_cast<float>(picture_->width());
    const float h = static_cast<float>(picture_->height());
    float x = area.x;
    // A text 120 wide in a 200 wide area starts 40 from the left.
    if (alignment == engine::TextAlignment::Center) x = area.x + (area.width - w) * 0.5f;
    if (alignment == engine::TextAlignment::Right) x = area.xMax() - w;
    const float y = area.y + (area.height - h) * 0.5f;
    return Quad{picture_, {x, y, w, h}, {0, 0, 1, 1}, finalColor()};
}

}  // namespace ui
