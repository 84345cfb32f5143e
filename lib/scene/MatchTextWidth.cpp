/*
 * Takes the starting widths once in Awake, then works out the rectangle's width from them and the
 * label's current text in each late tick.
 */
#include "lib/scene/MatchTextWidth.h"

#include <cmath>

#include "engine/reflect/TypeDescription.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"

namespace lib {

REGISTER_COMPONENT(MatchTextWidth) {
    d.Field("matchText", &MatchTextWidth::matchText);
    d.Field("relative", &MatchTextWidth::relative);
}

void MatchTextWidth::Awake() {
    rectTransform = GetComponent<ui::UIWidget>();
    if (rectTransform) origWidth = static_cast<float>(rectTransform->width);
    if (matchText) origTextWidth = matchText->preferredWidth();
}

void MatchTextWidth::LateUpdate() {
    if (!matchText || !rectTransform) return;
    const float text = matchText->preferredWidth();
    // Always measured from the first widths, not the last result, so repeated ticks add up no
    // error: 200 - (150 - 180) = 230.
    const float width = relative ? origWidth - (origTextWidth - text) : text;
    rectTransform->SetDimensions(static_cast<int>(std::lround(width)), rectTransform->height);
}

}  // namespace lib
