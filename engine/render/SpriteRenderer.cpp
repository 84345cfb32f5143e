#include "engine/render/SpriteRenderer.h"

#include <utility>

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
    const Vector2 size = sprite->size();
    Rect local(-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y);
    Rect uv = sprite->uvRect();
    // A flip mirrors the rectangle about the pivot and runs the texture the other way.
    if (flipX) {
        local.x = -local.xMax();
        uv = {uv.xMax(), uv.y, -uv.width, uv.height};
    }
    if (flipY) {
        local.y = -local.yMax();
        uv = {uv.x, uv.yMax(), uv.width, -uv.height};
    }
    Vector3 corners[4];
    WorldCorners(local, corners);
    BeginItem(batch, texture);
    batch.AddQuad(corners, uv, Color32::From(color * drawingMaterial().color));
}

}  // namespace engine
