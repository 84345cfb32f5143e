/*
 * Looks up the mirror's TrackCollisions afresh on each call and returns a reference to its live
 * list, or to an empty list when the mirror or the tracker is absent.
 */
#include "lib/scene/UIPhysicsItem.h"

#include "engine/scene/GameObject.h"
#include "lib/scene/TrackCollisions.h"

namespace lib {

namespace {
const TrackCollisions* Tracker(const engine::Ref<engine::GameObject>& mirror) {
    return mirror ? mirror->GetComponent<TrackCollisions>() : nullptr;
}
}  // namespace

const std::vector<engine::Collision2D>& UIPhysicsItem::collisions() const {
    // Static, so the returned reference outlives the call.
    static const std::vector<engine::Collision2D> none;
    const TrackCollisions* tracker = Tracker(physicsItem);
    return tracker ? tracker->collisions : none;
}

const std::vector<engine::Ref<engine::Collider2D>>& UIPhysicsItem::triggers() const {
    static const std::vector<engine::Ref<engine::Collider2D>> none;
    const TrackCollisions* tracker = Tracker(physicsItem);
    return tracker ? tracker->triggers : none;
}

}  // namespace lib
