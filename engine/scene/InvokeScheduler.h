// Operations of components called by name after a delay of game time, optionally repeating.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Component;
struct TimeState;

class InvokeScheduler {
public:
    explicit InvokeScheduler(const TimeState& time) : time_(time) {}

    void Schedule(Component& target, std::string operation, float delaySeconds, float repeatSeconds);
    // Empty operation: any.
    bool IsPending(const Component& target, std::string_view operation) const;
    void Cancel(const Component& target, std::string_view operation);
    // Calls everything due, in the order it falls due.
    void RunDue();
    // The game time at which the next call falls due; infinity when none is waiting.
    double NextDue() const;
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        Component* target;
        std::shared_ptr<Object::Life> life;
        std::string operation;
        double due;
        float repeat;
        long order;
    };
    static bool Matches(const Entry& e, const Component& target, std::string_view operation);
    const TimeState& time_;
    std::vector<Entry> entries_;
    long nextOrder_ = 0;
};

}  // namespace engine
