// A widget that shows a whole texture (or the part uvRect names) at the widget's size,
// tinted by its colour and its material's colour. The texture is `mainTexture`, or the
// material's main texture when that is empty; with neither it draws nothing.
#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "ui/widgets/UIWidget.h"

namespace ui {

class UITexture final : public UIWidget {
public:
    std::shared_ptr<engine::Texture> mainTexture;
    engine::Rect uvRect{0, 0, 1, 1};  // texture coordinates, origin bottom left

    // What it shows now, or null.
    std::shared_ptr<engine::Texture> shownTexture() const;

protected:
    std::optional<Quad> Content() override;
};

}  // namespace ui
