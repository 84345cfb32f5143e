/*
 * Writes the blended colour straight into the widget on its own object, and does nothing when the
 * object has no widget.
 */
#include "ui/tween/TweenColor.h"

#include "engine/reflect/TypeDescription.h"
#include "ui/widgets/UIWidget.h"

namespace ui {

REGISTER_COMPONENT(TweenColor) {
    d.Base<UITweener>();
    d.Field("from", &TweenColor::from);
    d.Field("to", &TweenColor::to);
}

void TweenColor::Apply(float eased) {
    if (UIWidget* widget = GetComponent<UIWidget>()) widget->color = engine::Color::LerpUnclamped(from, to, eased);
}

}  // namespace ui
