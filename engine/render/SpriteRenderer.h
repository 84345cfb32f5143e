// Draws a sprite at its object: the sprite's size in world units under the object's
// transform, placed by its pivot, tinted by `color` times the material's colour.
#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer final : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;  // none: nothing is drawn
    Color color = Color::White();
    bool flipX = false;  // mirrored about the pivot
    bool flipY = false;

    void Draw(SpriteBatch& batch) override;
};

}  // namespace engine
