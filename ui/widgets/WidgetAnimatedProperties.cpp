// Widget colours and panel alphas as animated properties, so that clips can fade and tint
// the UI: "UIWidget.color.r|g|b|a" (any widget: sprite, texture, label) and "UIPanel.alpha".
#include "engine/animation/AnimatedProperties.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIWidget.h"

namespace ui {

using engine::AnimatedPropertyRegistrar;

static const AnimatedPropertyRegistrar<UIWidget> red("UIWidget.color.r", [](UIWidget& w, float v) { w.color.r = v; });
static const AnimatedPropertyRegistrar<UIWidget> green("UIWidget.color.g", [](UIWidget& w, float v) { w.color.g = v; });
static const AnimatedPropertyRegistrar<UIWidget> blue("UIWidget.color.b", [](UIWidget& w, float v) { w.color.b = v; });
static const AnimatedPropertyRegistrar<UIWidget> alpha("UIWidget.color.a", [](UIWidget& w, float v) { w.color.a = v; });
static const AnimatedPropertyRegistrar<UIPanel> panelAlpha("UIPanel.alpha", [](UIPanel& p, float v) { p.alpha = v; });

}  // namespace ui
