/*
 * Holds the process-wide list of module factories, kept sorted by rank.
 */
#include "engine/core/EngineModule.h"

#include <algorithm>

namespace engine {

static std::vector<EngineModuleFactory>& Factories() {
    // Made on the first call, so registrars running during static initialisation find it ready.
    static std::vector<EngineModuleFactory> factories;
    return factories;
}

void EngineModuleRegistry::Register(EngineModuleFactory factory) {
    auto& all = Factories();
    all.push_back(std::move(factory));
    // Equal ranks keep their registration order.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
}

const std::vector<EngineModuleFactory>& EngineModuleRegistry::All() { return Factories(); }

}  // namespace engine
