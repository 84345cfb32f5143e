/*
 * Pins down how a screen's dots per inch become pixels per centimetre, how lengths convert through
 * that figure, and how contents are scaled into a container. The density is set before the first
 * reading in a test, because the figure is worked out once and then kept. The fit tests use no
 * engine fixture and check scale and size from the same numbers.
 */
#include "lib/platform/device/ScreenSize.h"

#include <gtest/gtest.h>

#include "engine/application/Application.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::ScreenSize;

class ScreenSizeTest : public wooltest::EngineFixture {};

struct DensityCase {
    float dpi;
    float pixelsPerCentimeter;
};

class ScreenDensityTest : public ScreenSizeTest, public ::testing::WithParamInterface<DensityCase> {};

TEST_P(ScreenDensityTest, PixelsPerCentimetreAreRoundedAndNeverBelowTheMinimum) {
    engine::Screen::SetDpi(GetParam().dpi);
    EXPECT_FLOAT_EQ(ScreenSize::pixelsPerCentimeter(), GetParam().pixelsPerCentimeter);
    engine::Screen::SetDpi(500.0f);  // kept for the run
    EXPECT_FLOAT_EQ(ScreenSize::pixelsPerCentimeter(), GetParam().pixelsPerCentimeter);
}

// 326 / 2.54 is about 128.35 and rounds to 128; 60 / 2.54 is about 23.6, so the minimum of 28
// applies, as it does for a density of 0.
INSTANTIATE_TEST_SUITE_P(Densities, ScreenDensityTest,
                         ::testing::Values(DensityCase{326.0f, 128.0f}, DensityCase{0.0f, 28.0f},
                                           DensityCase{60.0f, 28.0f}, DensityCase{160.0f, 63.0f}));

TEST_F(ScreenSizeTest, HelloCentimetresAndPixelsConvertBothWays) {
    engine::Screen::SetDpi(326.0f);
    EXPECT_FLOAT_EQ(ScreenSize::centimetersToPixels(2.0f), 256.0f);
    EXPECT_FLOAT_EQ(ScreenSize::pixelsToCentimeters(64.0f), 0.5f);
    EXPECT_FLOAT_EQ(ScreenSize::pixelsPerInch(), 128.0f * 2.5441f);
    EXPECT_EQ(ScreenSize::pixelsToCentimeters(engine::Vector3{128, 256, 0}), (engine::Vector3{1, 2, 0}));
}

TEST_F(ScreenSizeTest, TheDiagonalInCentimetresAndHalfInches) {
    engine::Screen::SetDpi(0.0f);
    engine::Screen::SetSize(1280, 720);
    // The diagonal of 1280 x 720 is about 1468.6 pixels; at the minimum of 28 a centimetre that
    // makes 52.45 cm, or some 20.6 inches, which goes to the nearest half as 20.5.
    EXPECT_NEAR(ScreenSize::diagonalSizeCentimeters(), 52.45f, 0.01f);
    EXPECT_FLOAT_EQ(ScreenSize::diagonalSizeRoundedInches(), 20.5f);
}

struct FitCase {
    float containerW, containerH, contentsW, contentsH;
    bool crop;
    float scale;
    engine::Vector2 size;
};

class BestFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(BestFitTest, ContainsOrCovers) {
    const FitCase& c = GetParam();
    EXPECT_FLOAT_EQ(ScreenSize::BestFitScaleFactor(c.containerW, c.containerH, c.contentsW, c.contentsH, c.crop), c.scale);
    EXPECT_EQ(ScreenSize::BestFitSize(c.containerW, c.containerH, c.contentsW, c.contentsH, c.crop), c.size);
}

// Without crop the smaller ratio wins, min(100 / 200, 100 / 100) = 0.5, and the contents fit
// inside; with crop the larger one, 1, covers the container and lets the contents overhang.
INSTANTIATE_TEST_SUITE_P(Fits, BestFitTest,
                         ::testing::Values(FitCase{100, 100, 200, 100, false, 0.5f, {100, 50}},
                                           FitCase{100, 100, 200, 100, true, 1.0f, {200, 100}},
                                           FitCase{100, 200, 50, 50, false, 2.0f, {100, 100}},
                                           FitCase{100, 200, 50, 50, true, 4.0f, {200, 200}}));

}  // namespace
