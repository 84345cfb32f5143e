#include "ui/widgets/UILabel.h"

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
}

void UILabel::Refresh() {
    const Made wanted{text, font.get(), fontSize, alignment, wrap ? width : 0};
    if (wanted == made_ && (picture_ || text.empty() || !font)) return;
    if (text.size() > engine::Font::kMaxTextBytes && text != made_.text) {
        engine::Console::LogWarning("UILabel '" + gameObject()->name() + "': text of " + std::to_string(text.size()) +
                                    " bytes cut to " + std::to_string(engine::Font::Bounded(text).size()));
    }
    made_ = wanted;
    picture_ = font ? font->Render(text, fontSize, wanted.wrapWidth, alignment) : nullptr;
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
    if (alignment == engine::TextAlignment::Center) x = area.x + (area.width - w) * 0.5f;
    if (alignment == engine::TextAlignment::Right) x = area.xMax() - w;
    const float y = area.y + (area.height - h) * 0.5f;
    return Quad{picture_, {x, y, w, h}, {0, 0, 1, 1}, finalColor()};
}

}  // namespace ui
