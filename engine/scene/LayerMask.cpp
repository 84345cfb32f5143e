/*
 * A single table of names, indexed by layer number, serves the lookups in both directions and can
 * be put back to its built-in state through the service resets.
 */
#include "engine/scene/LayerMask.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Console.h"
#include "engine/core/ServiceResets.h"

namespace engine {

namespace {

using Names = std::array<std::string, LayerMask::kLayerCount>;

Names BuiltInNames() {
    Names names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

Names& State() {
    // Built on first use, so it is ready even for code that runs during static initialisation.
    static Names names = BuiltInNames();
    return names;
}

bool InRange(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

const ServiceResetRegistrar resetRegistrar("LayerMask", &LayerMask::Reset);

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would find the first
    // of them, layer 3 in the built-in table.
    if (name.empty()) return -1;
    const Names& names = State();
    // When two layers share a name, the lower number wins.
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

std::string LayerMask::LayerToName(int layer) {
    return InRange(layer) ? State()[static_cast<std::size_t>(layer)] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (!InRange(layer)) {
        Console::LogError("LayerMask.SetLayerName: layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    State()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::Reset() { State() = BuiltInNames(); }

}  // namespace engine
