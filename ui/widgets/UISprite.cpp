/*
 * Builds a quad over the whole rectangle in the final colour; texture and uv are filled in only
 * when the sprite has a texture.
 */
#include "ui/widgets/UISprite.h"

#include "engine/reflect/TypeDescription.h"

namespace ui {

REGISTER_COMPONENT(UISprite) {
    d.Base<UIWidget>();
    d.Field("sprite", &UISprite::sprite);
}

std::optional<UIWidget::Quad> UISprite::Content() {
    Quad quad{nullptr, localRect(), {0, 0, 1, 1}, finalColor()};
    if (sprite && sprite->texture) {
        quad.texture = sprite->texture;
        quad.uv = sprite->uvRect();
    }
    return quad;
}

}  // namespace ui
