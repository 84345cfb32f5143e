// Sets the drawing order (render queue) of its object's own material: `queue`, or one above
// the material of inFrontOfObject, or (winning when both are set) one above behindObject's;
// then `queues[i]` for each material i, so a non-empty `queues` decides material 0. Applied
// at start, and in every late tick while onUpdate is set. Nothing happens without a
// renderer, a material or a `queues` array (an empty array counts as one).
// SetSharedRenderQueue does the same once, on the shared material, which every object
// naming it sees.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace lib {

class SetRenderQueue final : public engine::Component {
public:
    int queue = 1;
    std::vector<int> queues;
    engine::Ref<engine::GameObject> inFrontOfObject;
    engine::Ref<engine::GameObject> behindObject;
    bool onUpdate = false;

    void Start() override;
    void LateUpdate() override;

private:
    void Apply();
};

class SetSharedRenderQueue final : public engine::Component {
public:
    int queue = 1;
    std::vector<int> queues;

    void Start() override;
};

}  // namespace lib
