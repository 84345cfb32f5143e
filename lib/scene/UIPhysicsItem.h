// One UI item taking part in 2D physics through its mirror object, and the contacts the
// mirror's TrackCollisions keeps (empty when the UI item carried none when it was added).
#pragma once

#include <vector>

#include "engine/physics/Collision2D.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}

namespace lib {

struct UIPhysicsItem {
    engine::Ref<engine::GameObject> uiItem;
    engine::Ref<engine::GameObject> physicsItem;

    const std::vector<engine::Collision2D>& collisions() const;
    const std::vector<engine::Ref<engine::Collider2D>>& triggers() const;
};

}  // namespace lib
