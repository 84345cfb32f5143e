// Draws a sprite at its object: the sprite's size in world units under the object's
// transform, placed by its pivot, tinted by `color` times the material's colour.
// Only the sprite's outline is drawn (the part of its rectangle where the picture shows);
// drawn untinted by alpha, a fully opaque sprite is drawn without blending, and its solid
// disc hides from the batch what it fully covers beneath it.
#pragma once

#include <cstddef>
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

private:
    // The outline's corners once cut to the rectangle.
    static constexpr std::size_t kMaxCorners = SpriteShape::kMaxOutlineCorners + 4;
};

}  // namespace engine
