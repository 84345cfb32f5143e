#include "game/barber/FaceCutout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"
#include "game/barber/FaceOval.h"

// Algorithm: each pixel of the cut-out is a point of the head's unit square; the oval's box
// in that square maps onto the placed box in the photo, whose colour is read there with
// bilinear filtering. The pixel's distance from the oval's centre, in radii, sets its alpha
// (a smooth fall from kFadeFrom to the rim) and its share of skin (kSkinTint inside, a smooth
// rise from kSkinFrom to all skin at the rim). Pixels outside the oval are clear and black.

namespace game {

namespace {

// 0 below `from`, 1 above `to`, a smooth S between.
float Smooth(float from, float to, float x) {
    const float t = engine::Mathf::InverseLerp(from, to, x);
    return t * t * (3.0f - 2.0f * t);
}

// Distance from the oval's centre in radii (1 on the rim) at (u, v) across the cut-out.
float Radius(float u, float v) {
    const float dx = (u - 0.5f) / FaceOval::kHalfWidth, dy = (v - 0.5f) / FaceOval::kHalfHeight;
    return std::sqrt(dx * dx + dy * dy);
}

// The photo's colour at (u, v) in texture coordinates, between pixel centres; clamped at the edges.
engine::Color Sample(const std::vector<engine::Color32>& pixels, int width, int height, float u, float v) {
    const float x = std::clamp(u * static_cast<float>(width) - 0.5f, 0.0f, static_cast<float>(width - 1));
    const float y = std::clamp(v * static_cast<float>(height) - 0.5f, 0.0f, static_cast<float>(height - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [&](int px, int py) { return pixels[static_cast<std::size_t>(py) * width + px].ToColor(); };
    const engine::Color bottom = at(x0, y0) * (1.0f - fx) + at(x1, y0) * fx;
    const engine::Color top = at(x0, y1) * (1.0f - fx) + at(x1, y1) * fx;
    return bottom * (1.0f - fy) + top * fy;
}

}  // namespace

float FaceCutout::Opacity(float u, float v) { return 1.0f - Smooth(kFadeFrom, 1.0f, Radius(u, v)); }

float FaceCutout::SkinShare(float u, float v) {
    return engine::Mathf::Lerp(kSkinTint, 1.0f, Smooth(kSkinFrom, 1.0f, Radius(u, v)));
}

std::shared_ptr<engine::Texture> FaceCutout::Make(const engine::Texture& photo, const FacePlacement& placement,
                                                  engine::Color skin) {
    const int width = photo.width(), height = photo.height();
    if (width <= 0 || height <= 0) return nullptr;
    const std::vector<engine::Color32> pixels = photo.GetPixels32();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // Photo texture units per unit of the head's square, across and up.
    const float across = placement.Width(aspect) / (2.0f * FaceOval::kHalfWidth);
    const float up = placement.height / (2.0f * FaceOval::kHalfHeight);
    skin.a = 1.0f;
    std::vector<engine::Color32> out(static_cast<std::size_t>(kSize) * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize, v = (static_cast<float>(y) + 0.5f) / kSize;
            const float alpha = Opacity(u, v);
            engine::Color c = engine::Color::Clear();
            if (alpha > 0.0f) {
                const engine::Color face = Sample(pixels, width, height, placement.centre.x + (u - 0.5f) * across,
                                                  placement.centre.y + (v - 0.5f) * up);
                c = engine::Color::LerpUnclamped(face, skin, SkinShare(u, v));
                c.a = alpha;
            }
            out[static_cast<std::size_t>(y) * kSize + x] = engine::Color32::From(c);
        }
    }
    auto cutout = std::make_shared<engine::Texture>(kSize, kSize);
    cutout->SetPixels32(out);
    cutout->Apply();
    return cutout;
}

}  // namespace game
