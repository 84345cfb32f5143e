// The dyes that are more than one colour: a rainbow across the head, stripes across it and
// polka dots. Each gives the colour of the dye at a place on the head (hairpiece units, the
// head's centre at 0, about 100 to its edge), so a tuft takes its pattern's colour wherever
// the finger sprays it and a replay of the stroke colours it the same.
#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace game {

class DyePattern {
public:
    enum Kind { Plain = 0, Rainbow = 1, Stripes = 2, Dots = 3 };

    static constexpr float kRainbowSpan = 130.0f;   // hairpiece units from red to violet: across the top of the head
    static constexpr float kStripeHeight = 22.0f;   // hairpiece units of each stripe
    static constexpr float kDotSpacing = 34.0f;     // hairpiece units between dot centres
    static constexpr float kDotRadius = 11.0f;      // hairpiece units

    // The pattern a tray button names ("Rainbow", "Stripes", "Dots"), or Plain.
    static Kind FromName(std::string_view name);
    // The dye's colour at `place`; `plain` for a plain dye.
    static engine::Color ColourAt(Kind kind, engine::Vector2 place, engine::Color plain);
    // The colour the spray shows while the pattern is chosen.
    static engine::Color SprayColour(Kind kind, engine::Color plain);
};

}  // namespace game
