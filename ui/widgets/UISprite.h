// A widget that shows a sprite (a region of a texture) stretched over its rectangle, tinted
// by its colour. Without a sprite it is a plain rectangle of its colour.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "ui/widgets/UIWidget.h"

namespace ui {

class UISprite final : public UIWidget {
public:
    std::shared_ptr<engine::Sprite> sprite;

protected:
    std::optional<Quad> Content() override;
};

}  // namespace ui
