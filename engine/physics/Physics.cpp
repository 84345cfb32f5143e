/*
 * Forwards to the current engine's Physics3DModule, which holds the colliders that Raycast
 * searches for the nearest hit. Without an engine or that module, registering does nothing and a
 * cast finds nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/physics/Physics3DModule.h"
#include "engine/scene/GameObject.h"

namespace engine {

static Physics3DModule* Colliders() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<Physics3DModule>() : nullptr;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    const Physics3DModule* module = Colliders();
    if (!module) return std::nullopt;
    std::optional<RaycastHit> nearest;
    for (const auto& [id, ref] : module->colliders()) {
        Collider* collider = ref.Get();
        // The reference may be empty, so it is tested before the layer is read. Layer 3 is tested
        // as bit value 8, so mask 9 admits layers 0 and 3.
        if (!collider || (layerMask & (1 << collider->gameObject()->layer())) == 0) continue;
        std::optional<RaycastHit> hit = collider->Raycast(ray, maxDistance);
        // Strictly less, so at equal distances the collider met first is kept.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

void Physics::Register(Collider& collider) {
    if (Physics3DModule* module = Colliders()) module->Add(collider);
}

void Physics::Unregister(Collider& collider) {
    if (Physics3DModule* module = Colliders()) module->Remove(collider);
}

}  // namespace engine
