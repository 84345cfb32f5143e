/*
 * Keeps a list of reset functions and runs them in the order they were registered.
 */
#include "engine/core/ServiceResets.h"

#include <vector>

namespace engine {

static std::vector<std::pair<std::string, std::function<void()>>>& Resets() {
    // Built at first use, so registrars can add during static initialisation.
    static std::vector<std::pair<std::string, std::function<void()>>> resets;
    return resets;
}

void ServiceResets::Register(std::string name, std::function<void()> reset) {
    Resets().emplace_back(std::move(name), std::move(reset));
}

void ServiceResets::ResetAll() {
    for (const auto& [name, reset] : Resets()) reset();
}

}  // namespace engine
