/*
 * Supplies the one quad that UIWidget::Draw puts into the batch, preferring the widget's own
 * texture over the material's.
 */
#include "ui/widgets/UITexture.h"

#include "engine/reflect/TypeDescription.h"

namespace ui {

REGISTER_COMPONENT(UITexture) {
    d.Base<UIWidget>();
    d.Field("mainTexture", &UITexture::mainTexture);
    d.Field("uvRect", &UITexture::uvRect);
}

std::shared_ptr<engine::Texture> UITexture::shownTexture() const {
    return mainTexture ? mainTexture : drawingMaterial().mainTexture;
}

std::optional<UIWidget::Quad> UITexture::Content() {
    std::shared_ptr<engine::Texture> texture = shownTexture();
    if (!texture) return std::nullopt;
    // finalColor() already includes the panel's alpha, so the material's colour multiplies on top
    // of that.
    return Quad{std::move(texture), localRect(), uvRect, finalColor() * drawingMaterial().color};
}

}  // namespace ui
