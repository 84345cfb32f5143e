/*
 * Writes the eased alpha to a panel or widget on its own object. value() and Apply look in the
 * same order, panel first, so what is read is what the tween drives.
 */
#include "ui/tween/TweenAlpha.h"

#include "engine/reflect/TypeDescription.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIWidget.h"

namespace ui {

REGISTER_COMPONENT(TweenAlpha) {
    d.Base<UITweener>();
    d.Field("from", &TweenAlpha::from);
    d.Field("to", &TweenAlpha::to);
}

float TweenAlpha::value() const {
    if (const UIPanel* panel = GetComponent<UIPanel>()) return panel->alpha;
    if (const UIWidget* widget = GetComponent<UIWidget>()) return widget->alpha();
    // With neither a panel nor a widget the alpha reads as 0, and Apply changes nothing.
    return 0.0f;
}

void TweenAlpha::Apply(float eased) {
    const float alpha = engine::Mathf::LerpUnclamped(from, to, eased);
    if (UIPanel* panel = GetComponent<UIPanel>()) {
        panel->alpha = alpha;
    } else if (UIWidget* widget = GetComponent<UIWidget>()) {
        widget->SetAlpha(alpha);
    }
}

}  // namespace ui
