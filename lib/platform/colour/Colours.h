// Colours from hex text and 8-bit channels, random colours from the engine's generator, and
// tinting an object with its visible descendants.
#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

namespace lib {

class Colours {
public:
    // "FF8000", "#FF8000" or "0xFF8000" (either case); anything else gives opaque red.
    static engine::Color fromHex(std::string_view hex);
    static engine::Color fromRGB(int r, int g, int b);
    static engine::Color fromRGBA(int r, int g, int b, int a);
    // Random red, green and blue in [0, 1] or [min, max], alpha 1.
    static engine::Color RandomNoAlpha();
    static engine::Color RandomNoAlpha(float min, float max);
    // All four channels random in [0, 1] or [min, max].
    static engine::Color RandomWithAlpha();
    static engine::Color RandomWithAlpha(float min, float max);
    // Sets the colour of each renderer's own material on the item and its active descendants.
    static void change(engine::GameObject* item, engine::Color colour);
};

}  // namespace lib
