// Both the known pairs and this step's pairs are kept sorted by key, so one merge walk over
// the two lists finds the pairs that are new (enter), in both (stay) and gone (exit).
#include "engine/physics/ContactTracker2D.h"

namespace engine {

using Kind = ContactEvent2D::Kind;

std::vector<ContactEvent2D> ContactTracker2D::Update(std::vector<ContactPair2D> touching) {
    std::map<Key, ContactPair2D> now;
    for (ContactPair2D& pair : touching) now.emplace(pair.Key(), std::move(pair));

    std::vector<ContactEvent2D> events;
    auto before = known_.begin();
    auto current = now.begin();
    while (before != known_.end() || current != now.end()) {
        const bool takeBefore = current == now.end() || (before != known_.end() && before->first < current->first);
        const bool takeCurrent = before == known_.end() || (current != now.end() && current->first < before->first);
        if (takeBefore) {
            if (before->second.trigger) events.push_back({Kind::TriggerExit, before->second});
            ++before;
        } else if (takeCurrent) {
            const bool trigger = current->second.trigger;
            events.push_back({trigger ? Kind::TriggerEnter : Kind::CollisionEnter, current->second});
            ++current;
        } else {
            const bool trigger = current->second.trigger;
            events.push_back({trigger ? Kind::TriggerStay : Kind::CollisionStay, current->second});
            ++before;
            ++current;
        }
    }
    known_ = std::move(now);
    return events;
}

void ContactTracker2D::Forget(const ContactPair2D& pair) { known_.erase(pair.Key()); }

}  // namespace engine
