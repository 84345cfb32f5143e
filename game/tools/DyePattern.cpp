/*
 * Turns a dye pattern and a place on the head into one flat colour. ColourAt picks a rule by kind:
 * Rainbow reads only x, Stripes only y, and Dots both, while Plain hands back the caller's own
 * colour. Nothing is stored between calls, so equal arguments give equal colours.
 */
#include "game/tools/DyePattern.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr engine::Color kStripeColours[] = {{0.95f, 0.48f, 0.72f, 1.0f}, {0.25f, 0.65f, 0.91f, 1.0f}};
constexpr engine::Color kDotColour{0.55f, 0.36f, 0.84f, 1.0f};
constexpr engine::Color kDotGround{0.97f, 0.82f, 0.24f, 1.0f};
constexpr float kRainbowLastHue = 0.8f;  // violet: the hue wheel stops short of red again

// A fully saturated, bright colour of `hue` 0..1 round the colour wheel.
engine::Color Hue(float hue) {
    const float h = hue * 6.0f;
    // Each channel is one offset into the same trapezoid wave of the hue. Hue 0 gives red (1, 0,
    // 0), and hue 0.8 gives h = 4.8 and violet (0.8, 0, 1).
    auto channel = [h](float offset) {
        const float k = std::fmod(offset + h, 6.0f);
        return 1.0f - std::max(0.0f, std::min({k, 4.0f - k, 1.0f}));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), 1.0f};
}
}  // namespace

DyePattern::Kind DyePattern::FromName(std::string_view name) {
    if (name == "Rainbow") return Rainbow;
    if (name == "Stripes") return Stripes;
    if (name == "Dots") return Dots;
    return Plain;
}

engine::Color DyePattern::ColourAt(Kind kind, engine::Vector2 place, engine::Color plain) {
    switch (kind) {
        case Rainbow: {
            // Adding 0.5 puts the head's centre in mid-rainbow: x = -65 is red and x = 65 violet,
            // and places further out keep those end colours.
            const float across = std::clamp(place.x / kRainbowSpan + 0.5f, 0.0f, 1.0f);
            return Hue(across * kRainbowLastHue);
        }
        case Stripes: {
            // Floor, not a plain cast, keeps the stripe at the centre one height tall: y = 5 is
            // band 0 and y = -5 is band -1, where a cast would make both 0. The low bit of a
            // negative band still alternates.
            const int band = static_cast<int>(std::floor(place.y / kStripeHeight));
            return kStripeColours[band & 1];
        }
        case Dots: {
            // Every other row of dots is shifted half a step, as on a polka-dot dress.
            const float row = std::round(place.y / kDotSpacing);
            const float shift = static_cast<int>(row) & 1 ? 0.5f : 0.0f;
            // The shift comes off before rounding and goes back on after, so odd rows have centres
            // at half steps: at (17, 34) row is 1 and column 0.5, exactly on a dot.
            const float column = std::round(place.x / kDotSpacing - shift) + shift;
            const float dx = place.x - column * kDotSpacing, dy = place.y - row * kDotSpacing;
            return dx * dx + dy * dy <= kDotRadius * kDotRadius ? kDotColour : kDotGround;
        }
        case Plain: break;
    }
    return plain;
}

engine::Color DyePattern::SprayColour(Kind kind, engine::Color plain) {
    switch (kind) {
        case Rainbow: return Hue(0.0f);
        case Stripes: return kStripeColours[0];
        case Dots: return kDotColour;
        case Plain: break;
    }
    return plain;
}

}  // namespace game
