// Colours from hex text and 8-bit channels, and random colours from the engine's generator.
#pragma once

#include <string_view>

#include "engine/math/Color.h"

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
};

}  // namespace lib
