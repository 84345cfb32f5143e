// Keeps the 2D contacts of its object since the last fixed physics step began: collisions
// (enter and stay) and the other colliders of trigger overlaps (enter and stay). Each fixed
// step starts both lists afresh, so a reader sees the contacts of the latest step; a copy
// taken earlier keeps its contents.
#pragma once

#include <vector>

#include "engine/physics/Collision2D.h"
#include "engine/scene/Component.h"

namespace lib {

class TrackCollisions final : public engine::Component {
public:
    std::vector<engine::Collision2D> collisions;
    std::vector<engine::Ref<engine::Collider2D>> triggers;

    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
};

}  // namespace lib
