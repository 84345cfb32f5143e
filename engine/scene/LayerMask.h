// The names of the 32 object layers. Layers 0, 1, 2, 4 and 5 carry the built-in names
// ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI"); a game names the others with
// SetLayerName (by code, since the engine has no project settings). Names match exactly.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // The layer with that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
    // Names a layer (an empty name unnames it); a layer outside 0..31 is reported and ignored.
    static void SetLayerName(int layer, std::string name);
    // Back to the built-in names only.
    static void Reset();
};

}  // namespace engine
