// Keeps a UI rectangle as wide as a text label: in every late tick its width becomes the
// label's preferred width, or in relative mode its own first width plus however much the text
// has grown since creation (a 200-wide box round a 150-wide text becomes 230 wide when the
// text grows to 180). The height and anchors stay. Without a label or a rectangle it does
// nothing.
#pragma once

#include "engine/scene/Component.h"

namespace ui {
class UILabel;
class UIWidget;
}  // namespace ui

namespace lib {

class MatchTextWidth final : public engine::Component {
public:
    engine::Ref<ui::UILabel> matchText;
    bool relative = false;

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<ui::UIWidget> rectTransform;
    float origWidth = 0.0f;
    float origTextWidth = 0.0f;
};

}  // namespace lib
