// A region of a texture drawn as a rectangle in the world: its size in world units is the
// region's size in pixels divided by pixelsPerUnit, and the pivot is the point of the region
// that sits on the object's position.
// Loaded as a resource from the same .png/.jpg/.jpeg files as textures (sharing the texture):
// the whole picture, pivot at the centre, 100 pixels per unit, unless a sidecar file
// "<name>.sprite.json" beside the picture gives {"rect": [x, y, w, h], "pivot": [x, y],
// "pixelsPerUnit": n}.
// Without a texture a sprite has no shape (nothing shows).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // A sprite of `rect` (texture pixels, origin bottom left; clamped to the texture).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = kDefaultPixelsPerUnit);

    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;                                // in texture pixels, origin bottom left
    Vector2 pivot{0.5f, 0.5f};                // 0..1 across the rect; (0.5, 0.5) the centre
    float pixelsPerUnit = kDefaultPixelsPerUnit;  // > 0

    // Width and height in world units.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // The rect in texture coordinates (0..1), origin bottom left.
    Rect uvRect() const;
    // Where the picture shows and where it is solid (SpriteShape.h), worked out on first
    // need and again after the texture, its pixels or the rect change.
    const SpriteShape& shape() const;

private:
    mutable SpriteShape shape_;
    // What the shape was worked out from: null until it is first needed.
    mutable const Texture* shapeTexture_ = nullptr;
    mutable std::uint64_t shapeVersion_ = 0;
    mutable Rect shapeRect_;
};

}  // namespace engine
