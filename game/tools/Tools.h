// Small easing helpers for the grooming tools.
#pragma once

namespace game {

class Tools {
public:
    Tools() = delete;
    // Ease-in-out from 0 to 1 as lerp runs 0..1: 0.5 - cos(lerp * pi) / 2.
    static float SmoothLerp(float lerp);
};

}  // namespace game
