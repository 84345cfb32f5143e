/*
 * Turns a sprite's precomputed outline into one batch item. Outline points in texture pixels
 * become world corners on the object's plane and matching texture coordinates, and the polygon
 * goes to the batch with its tint. Only a fully opaque tint lets the item also claim to hide what
 * lies beneath.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <array>

#include "engine/reflect/TypeDescription.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer) {
    d.Base<Renderer>();
    d.Field("sprite", &SpriteRenderer::sprite);
    d.Field("color", &SpriteRenderer::color);
    d.Field("flipX", &SpriteRenderer::flipX);
    d.Field("flipY", &SpriteRenderer::flipY);
}

void SpriteRenderer::Draw(SpriteBatch& batch) {
    if (!sprite || !sprite->texture) return;
    GpuTexture* texture = sprite->texture->UploadedCopy();
    if (!texture) return;
    const SpriteShape& shape = sprite->shape();
    if (shape.outline.empty()) return;  // nothing of the picture shows
    const float textureWidth = static_cast<float>(sprite->texture->width());
    const float textureHeight = static_cast<float>(sprite->texture->height());
    const WorldPlane plane = Plane();
    // A texture point in the object's plane: the rect placed by its pivot, mirrored about the
    // pivot by a flip (the texture then runs the other way).
    const float ppu = sprite->pixelsPerUnit;
    const Vector2 pivot{sprite->rect.x + sprite->pivot.x * sprite->rect.width,
                        sprite->rect.y + sprite->pivot.y * sprite->rect.height};
    // With the rect at x 32, 64 wide, and pivot 0.5, the pivot is at 64; at 32 pixels per unit,
    // point 96 lands at 1, or -1 when flipped.
    auto place = [&](Vector2 p) {
        const float x = (p.x - pivot.x) / ppu, y = (p.y - pivot.y) / ppu;
        return plane.At(flipX ? -x : x, flipY ? -y : y);
    };
    std::array<Vector3, kMaxCorners> corners;
    std::array<Vector2, kMaxCorners> uvs;
    // Cutting a convex outline by each rectangle side adds at most one corner, hence room for four
    // extra.
    const std::size_t count = std::min(shape.outline.size(), corners.size());
    for (std::size_t i = 0; i < count; ++i) {
        corners[i] = place(shape.outline[i]);
        uvs[i] = {shape.outline[i].x / textureWidth, shape.outline[i].y / textureHeight};
    }
    const Color32 tint = Color32::From(color * drawingMaterial().color);
    // Must come first: the polygon and both marks apply to the batch's current item.
    BeginItem(batch, texture);
    batch.AddPolygon({corners.data(), count}, {uvs.data(), count}, tint);
    if (tint.a != 255) return;  // see-through: hides nothing
    if (shape.opaque) batch.MarkOpaque();
    if (shape.solidRadius > 0.0f) {
        // Perpendicular axes of unequal length stretch the disc into an ellipse; the shorter one
        // keeps the marked disc inside it.
        const float scale = std::min(plane.xAxis.Magnitude(), plane.yAxis.Magnitude());
        batch.MarkSolid(place(shape.solidCentre), shape.solidRadius / ppu * scale,
                        Vector3::Cross(plane.xAxis, plane.yAxis));
    }
}

}  // namespace engine
