// Both the known pairs and this step's pairs are kept sorted by key, so one merge walk over
// the two lists finds the pairs that are new (enter), in both (stay) and gone (exit).
#include "engine/physics/ContactTracker2D.h"

#include <algorithm>

namespace engine {

using Kind = ContactEvent2D::Kind;

namespace {

bool ByKey(const ContactPair2D& x, const ContactPair2D& y) { return x.Key() < y.Key(); }

}  // namespace

std::vector<ContactEvent2D> ContactTracker2D::Update(std::vector<ContactPair2D> touching) {
    // The physics scene hands them over sorted already; then this costs one pass.
    if (!std::is_sorted(touching.begin(), touching.end(), ByKey)) std::sort(touching.begin(), touching.end(), ByKey);

    std::vector<ContactEvent2D> events;
    events.reserve(std::max(known_.size(), touching.size()));
    auto before = known_.begin();
    auto current = touching.begin();
    while (before != known_.end() || current != touching.end()) {
        const bool takeBefore = current == touching.end() || (before != known_.end() && ByKey(*before, *current));
        const bool takeCurrent = before == known_.end() || (current != touching.end() && ByKey(*current, *before));
        if (takeBefore) {
            if (before->trigger) events.push_back({Kind::TriggerExit, std::move(*before)});
            ++before;
        } else if (takeCurrent) {
            events.push_back({current->trigger ? Kind::TriggerEnter : Kind::CollisionEnter, *current});
            ++current;
        } else {
            // The same two colliders as last step, taken from the old list that is let go
            // anyway; only the contact points are this step's.
            ContactPair2D pair = std::move(*before);
            pair.points = current->points;
            events.push_back({current->trigger ? Kind::TriggerStay : Kind::CollisionStay, std::move(pair)});
            ++before;
            ++current;
        }
    }
    known_ = std::move(touching);
    return events;
}

void ContactTracker2D::Forget(const ContactPair2D& pair) {
    const auto it = std::lower_bound(known_.begin(), known_.end(), pair, ByKey);
    if (it != known_.end() && it->Key() == pair.Key()) known_.erase(it);
}

}  // namespace engine
