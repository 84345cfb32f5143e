/*
 * Keeps a list of named component calls with the game time each falls due, and makes those calls
 * when RunDue finds that time reached. An entry holds its target's life token beside the raw
 * pointer, so the token is checked before the pointer is used. Scheduling, cancelling and RunDue
 * share one list, which a running operation may change.
 */
#include "engine/scene/InvokeScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void InvokeScheduler::Schedule(Component& target, std::string operation, float delaySeconds, float repeatSeconds) {
    entries_.push_back({&target, target.LifeToken(), std::move(operation), time_.time + std::max(0.0f, delaySeconds),
                        repeatSeconds, nextOrder_++});
}

bool InvokeScheduler::Matches(const Entry& e, const Component& target, std::string_view operation) {
    return e.target == &target && e.life->alive && (operation.empty() || e.operation == operation);
}

bool InvokeScheduler::IsPending(const Component& target, std::string_view operation) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return Matches(e, target, operation); });
}

void InvokeScheduler::Cancel(const Component& target, std::string_view operation) {
    std::erase_if(entries_, [&](const Entry& e) { return Matches(e, target, operation); });
}

double InvokeScheduler::NextDue() const {
    double next = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_) {
        if (e.life->alive) next = std::min(next, e.due);
    }
    return next;
}

void InvokeScheduler::RunDue() {
    std::erase_if(entries_, [](const Entry& e) { return !e.life->alive; });
    // Works from a sorted copy, since a called operation may schedule or cancel and so change
    // entries_.
    std::vector<Entry> due;
    for (const Entry& e : entries_) {
        if (e.due <= time_.time) due.push_back(e);
    }
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const Entry& d : due) {
        // Looked up again by its unique order number.
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.order == d.order; });
        if (it == entries_.end()) continue;  // cancelled by an earlier call
        if (it->repeat > 0.0f) {
            // Advances one period before the call: due 1.0, repeat 0.5 at time 2.2 runs once and
            // becomes 1.5, leaving the rest to later RunDue calls.
            it->due += it->repeat;
        } else {
            entries_.erase(it);
        }
        // An inactive target's turn is used up without a call.
        if (d.life->alive && d.target->gameObject()->activeInHierarchy()) d.target->CallOperation(d.operation);
    }
}

}  // namespace engine
