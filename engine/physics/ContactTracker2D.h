// Turns the pairs touching at each physics step into enter, stay and exit events by
// comparing them with the pairs of the step before. Events come in the pairs' id order, so
// callbacks arrive in the same order every run. Trigger pairs exit when they stop touching;
// solid pairs simply end (there is no collision-exit callback).
#pragma once

#include <tuple>
#include <vector>

#include "engine/physics/ContactPair2D.h"

namespace engine {

struct ContactEvent2D {
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay };
    Kind kind;
    ContactPair2D pair;
};

class ContactTracker2D {
public:
    // `touching`: this step's pairs, each once. Returns the events in pair order.
    std::vector<ContactEvent2D> Update(std::vector<ContactPair2D> touching);
    // Forgets a pair whose enter was not delivered, so that it neither stays nor exits.
    void Forget(const ContactPair2D& pair);
    void Clear() { known_.clear(); }

private:
    std::vector<ContactPair2D> known_;  // touching at the last step, in key order
};

}  // namespace engine
