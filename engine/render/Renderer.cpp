/*
 * Links a drawing component to the render system while it is enabled, and gives derived renderers
 * the sort key and world-space corners they need to fill a batch.
 */
#include "engine/render/Renderer.h"

#include "engine/reflect/TypeDescription.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/Transform.h"

namespace engine {

REGISTER_COMPONENT(Renderer) {
    d.Field("material", &Renderer::sharedMaterial);
    d.Field("sortingOrder", &Renderer::sortingOrder);
}

Material& Renderer::material() {
    // If sharedMaterial was reassigned after the first copy, the old copy is no longer what is
    // drawn, so a new one is made from the current material.
    if (!ownMaterial_ || sharedMaterial != ownMaterial_) {
        ownMaterial_ = std::make_shared<Material>(drawingMaterial());
        sharedMaterial = ownMaterial_;
    }
    return *ownMaterial_;
}

void Renderer::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Add(*this);
}

void Renderer::OnDisable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Remove(*this);
}

void Renderer::BeginItem(SpriteBatch& batch, GpuTexture* texture) const {
    batch.BeginItem(drawingMaterial().renderQueue, sortingOrder, batch.view().Depth(transform()->position()), texture);
}

Renderer::WorldPlane Renderer::Plane() const {
    const Transform* t = transform();
    const Quaternion rotation = t->rotation();
    const Vector3 scale = t->lossyScale();
    // With scale (2, 3) and no rotation, the local point (1, 1) lands at position + (2, 3, 0).
    return {t->position(), rotation * Vector3(scale.x, 0, 0), rotation * Vector3(0, scale.y, 0)};
}

void Renderer::WorldCorners(Rect local, Vector3 (&corners)[4]) const {
    const WorldPlane plane = Plane();
    const float xs[4] = {local.xMin(), local.xMax(), local.xMax(), local.xMin()};
    const float ys[4] = {local.yMin(), local.yMin(), local.yMax(), local.yMax()};
    for (int i = 0; i < 4; ++i) corners[i] = plane.At(xs[i], ys[i]);
}

}  // namespace engine
