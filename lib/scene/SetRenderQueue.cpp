/*
 * Writes render queues to materials in two steps: first a single queue value, then the entries of
 * queues, which overwrite it. SetRenderQueue works on the renderer's own material and can repeat
 * the work in late ticks, while SetSharedRenderQueue writes to the shared material once. Both
 * leave quietly when there is no renderer or shared material.
 */
#include "lib/scene/SetRenderQueue.h"

#include <algorithm>

#include "engine/reflect/TypeDescription.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace lib {

REGISTER_COMPONENT(SetRenderQueue) {
    d.Field("queue", &SetRenderQueue::queue);
    d.Field("queues", &SetRenderQueue::queues);
    d.Field("inFrontOfObject", &SetRenderQueue::inFrontOfObject);
    d.Field("behindObject", &SetRenderQueue::behindObject);
    d.Field("onUpdate", &SetRenderQueue::onUpdate);
}

REGISTER_COMPONENT(SetSharedRenderQueue) {
    d.Field("queue", &SetSharedRenderQueue::queue);
    d.Field("queues", &SetSharedRenderQueue::queues);
}

namespace {
constexpr int kMaterialsPerRenderer = 1;  // this engine's renderers draw with one material

// One above the queue the object's renderer draws with, or `fallback` without a renderer.
int Above(const engine::Ref<engine::GameObject>& object, int fallback) {
    // Reads the material the other renderer draws with at this moment, so a later change there is
    // followed only if Apply runs again. A queue of 3000 gives 3001.
    const engine::Renderer* renderer = object ? object->GetComponent<engine::Renderer>() : nullptr;
    return renderer ? renderer->drawingMaterial().renderQueue + 1 : fallback;
}

// queues[i] for each material i the renderer has.
void ApplyQueues(engine::Material& material, const std::vector<int>& queues) {
    // Entries past the material count are ignored: with queues {5, 7} the count is min(2, 1) = 1,
    // so 5 is written and 7 is not used.
    const int count = std::min(static_cast<int>(queues.size()), kMaterialsPerRenderer);
    for (int i = 0; i < count; ++i) material.renderQueue = queues[static_cast<std::size_t>(i)];
}
}  // namespace

void SetRenderQueue::Start() { Apply(); }

void SetRenderQueue::LateUpdate() {
    if (onUpdate) Apply();
}

void SetRenderQueue::Apply() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (renderer == nullptr || !renderer->sharedMaterial) return;
    int q = queue;
    if (inFrontOfObject) q = Above(inFrontOfObject, q);
    // Comes second so that it wins over inFrontOfObject. If this object has no renderer, the q
    // found so far stays.
    if (behindObject) q = Above(behindObject, q);
    engine::Material& own = renderer->material();
    if (own.renderQueue != q) own.renderQueue = q;
    ApplyQueues(own, queues);
}

void SetSharedRenderQueue::Start() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (renderer == nullptr || !renderer->sharedMaterial) return;
    renderer->sharedMaterial->renderQueue = queue;
    ApplyQueues(*renderer->sharedMaterial, queues);
}

}  // namespace lib
