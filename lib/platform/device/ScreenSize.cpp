/*
 * Converts between pixels and centimetres through one cached density, and fits one rectangle into
 * another by comparing width and height ratios. The density is kept as a whole number of pixels
 * per centimetre, so every conversion, including the diagonal, carries that rounding.
 */
#include "lib/platform/device/ScreenSize.h"

#include <cmath>

#include "engine/application/Application.h"
#include "engine/core/ServiceResets.h"

namespace lib {

namespace {
const engine::ServiceResetRegistrar resetScreenSize("ScreenSize", &ScreenSize::Reset);

// Rounds halves to the even neighbour (the default rounding mode of the FPU).
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

float ScreenSize::pixelsPerCentimeter() {
    // A negative value means not yet read. At 326 dpi, 326 / 2.5441 = 128.1 is kept as 128. A
    // reported 0 rounds to 0, fails the minimum and becomes 72 / 2.5441 = 28.3, kept as 28.
    if (_pixelsPerCentimeter < 0) {
        _pixelsPerCentimeter = RoundHalfEven(engine::Screen::dpi() / centimetersPerInch);
        if (static_cast<float>(_pixelsPerCentimeter) * centimetersPerInch < minimumDPI) {
            _pixelsPerCentimeter = RoundHalfEven(minimumDPI / centimetersPerInch);
        }
    }
    return static_cast<float>(_pixelsPerCentimeter);
}

engine::Vector3 ScreenSize::pixelsToCentimeters(engine::Vector3 px) {
    return {pixelsToCentimeters(px.x), pixelsToCentimeters(px.y), pixelsToCentimeters(px.z)};
}

float ScreenSize::diagonalSizeCentimeters() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    return pixelsToCentimeters(std::sqrt(width * width + height * height));
}

float ScreenSize::diagonalSizeRoundedInches() {
    // Doubling before rounding and halving after gives half-inch steps: 13.9 cm becomes 10.93,
    // then 11, then 5.5.
    return static_cast<float>(RoundHalfEven(diagonalSizeCentimeters() * 2.0f / centimetersPerInch)) * 0.5f;
}

float ScreenSize::BestFitScaleFactor(float containerWidth, float containerHeight, float contentsWidth,
                                     float contentsHeight, bool crop) {
    // Contents of 100 x 100 in a 200 x 100 container compare 0.5 with 1, so height limits and the
    // scale is 1; crop flips the choice to width and the scale is 2.
    const bool widthLimited = (contentsWidth / containerWidth > contentsHeight / containerHeight) != crop;
    return widthLimited ? containerWidth / contentsWidth : containerHeight / contentsHeight;
}

engine::Vector2 ScreenSize::BestFitSize(float containerWidth, float containerHeight, float contentsWidth,
                                        float contentsHeight, bool crop) {
    const bool widthLimited = (contentsWidth / containerWidth > contentsHeight / containerHeight) != crop;
    if (widthLimited) return {containerWidth, contentsHeight * containerWidth / contentsWidth};
    return {contentsWidth * containerHeight / contentsHeight, containerHeight};
}

}  // namespace lib
