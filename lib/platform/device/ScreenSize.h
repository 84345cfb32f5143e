// Screen pixels and physical centimetres, and fitting one rectangle into another.
// The pixel density is read from the engine's screen once and kept for the run; a screen that
// reports less than 72 dots per inch (or none) counts as 72.
// The library uses 2.5441 centimetres per inch throughout.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace lib {

class ScreenSize {
public:
    static constexpr float minimumDPI = 72.0f;
    static constexpr float centimetersPerInch = 2.5441f;

    static float pixelsPerCentimeter();
    static float pixelsPerInch() { return pixelsPerCentimeter() * centimetersPerInch; }
    static float centimetersToPixels(float cm) { return cm * pixelsPerCentimeter(); }
    static float pixelsToCentimeters(float px) { return px / pixelsPerCentimeter(); }
    static engine::Vector3 pixelsToCentimeters(engine::Vector3 px);
    static float diagonalSizeCentimeters();
    // The diagonal in inches, to the nearest half inch.
    static float diagonalSizeRoundedInches();

    // The scale that makes the contents fit inside the container, or with crop cover it.
    static float BestFitScaleFactor(float containerWidth, float containerHeight, float contentsWidth,
                                    float contentsHeight, bool crop);
    // The contents' size after that scale.
    static engine::Vector2 BestFitSize(float containerWidth, float containerHeight, float contentsWidth,
                                       float contentsHeight, bool crop);

    // Forgets the kept density, for a fresh engine.
    static void Reset() { _pixelsPerCentimeter = -1; }

private:
    static inline int _pixelsPerCentimeter = -1;
};

}  // namespace lib
