// Where a sprite's picture can be seen and where it hides what lies behind it, worked out
// once from the alpha of the texture's pixels, so that drawing can skip the rest:
//   outline  a convex polygon of a few corners around every point of the sprite's rectangle
//            whose sampled alpha is above zero (bilinear sampling reaches half a texel beyond
//            a texel's own square, up to the centres of its neighbours), within the rectangle;
//            drawing the outline instead of the rectangle leaves every pixel as it was;
//   solid    a disc in which every sample is fully opaque: whatever is drawn under it, before
//            it, is hidden once it is drawn untinted by alpha;
//   opaque   every sample of the rectangle is fully opaque (the whole rectangle is solid).
// Points are in texture pixels, origin at the bottom left. Reads an Image; knows nothing of
// drawing, and nothing of nearest-texel sampling beyond what the bilinear margin covers.
#pragma once

#include <vector>

#include "engine/image/Image.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

struct SpriteShape {
    static constexpr int kMaxOutlineCorners = 6;  // before the outline is cut to the rectangle

    std::vector<Vector2> outline;  // counter-clockwise; empty when nothing of the sprite shows
    Vector2 solidCentre;           // texture pixels
    float solidRadius = 0.0f;      // texture pixels; 0: no solid disc
    bool opaque = false;

    // The shape of `rect` (texture pixels, inside the image) of the image.
    static SpriteShape Of(const Image& image, Rect rect);
};

}  // namespace engine
