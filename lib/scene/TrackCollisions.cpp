/*
 * Appends each reported contact to a list that FixedUpdate empties, without looking for
 * duplicates, so a contact reported by both enter and stay between two clears is listed twice.
 */
#include "lib/scene/TrackCollisions.h"

#include "engine/reflect/TypeDescription.h"

namespace lib {

REGISTER_COMPONENT(TrackCollisions) {}

void TrackCollisions::FixedUpdate() {
    collisions = {};
    triggers = {};
}

void TrackCollisions::OnCollisionEnter2D(const engine::Collision2D& collision) { collisions.push_back(collision); }

void TrackCollisions::OnCollisionStay2D(const engine::Collision2D& collision) { collisions.push_back(collision); }

// Keeps a reference to the collider, whereas collisions stores the reported value.
void TrackCollisions::OnTriggerEnter2D(engine::Collider2D& other) { triggers.emplace_back(&other); }

void TrackCollisions::OnTriggerStay2D(engine::Collider2D& other) { triggers.emplace_back(&other); }

}  // namespace lib
