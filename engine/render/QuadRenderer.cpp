/*
 * Draws a unit square, placed by its object's transform, as one quad with the material's texture
 * and colour.
 */
#include "engine/render/QuadRenderer.h"

#include "engine/reflect/TypeDescription.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

REGISTER_COMPONENT(QuadRenderer) { d.Base<Renderer>(); }

void QuadRenderer::Draw(SpriteBatch& batch) {
    const Material& m = drawingMaterial();
    GpuTexture* texture = m.mainTexture ? m.mainTexture->UploadedCopy() : nullptr;
    // A texture without an uploaded copy skips the draw, rather than showing a plain coloured
    // square.
    if (m.mainTexture && !texture) return;
    Vector3 corners[4];
    WorldCorners({-0.5f, -0.5f, 1.0f, 1.0f}, corners);
    BeginItem(batch, texture);
    batch.AddQuad(corners, {m.mainTextureOffset.x, m.mainTextureOffset.y, m.mainTextureScale.x, m.mainTextureScale.y},
                  Color32::From(m.color));
}

}  // namespace engine
