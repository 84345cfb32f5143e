// One head's kind of wool: which pictures its tufts wear, how big the tufts are along a
// follicle and how far apart, the wool's own colour, and whether each tuft's picture is spun
// at random (curls and fuzz) or hangs straight down (locks of straight hair). The hair manager
// dresses every follicle in the style of the head that carries the wool; the tools work on it
// as on any wool.
#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/wool/WoolSet.h"

namespace game {

class WoolStyle final : public engine::Component {
public:
    std::vector<WoolSet> wool;                // picture sets, smallest tuft first; set in the scene
    engine::AnimationCurve shape;                   // tuft size (0..1.2) by place in the chain (0..1)
    float lengthScale = 1.0f;                       // spacing along the chain, x the usual; > 0
    engine::Color colour = engine::Color::White();  // the undyed wool
    float spin = 360.0f;  // degrees, 0..360: spread of a picture's random turn; 0 hangs it straight down

    // A new tuft picture's turn, degrees about the view axis (0: upright, as drawn).
    float PickSpin() const;
};

}  // namespace game
