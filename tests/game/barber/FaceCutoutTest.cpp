#include "game/barber/FaceCutout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Texture.h"
#include "game/barber/FaceOval.h"
#include "tests/support/EngineFixture.h"

namespace wooltest {
namespace {

using game::FaceCutout;
using game::FaceOval;
using game::FacePlacement;

constexpr engine::Color32 kFace{250, 200, 170, 255};
constexpr engine::Color32 kBackground{20, 220, 40, 255};  // green: neither the face nor any skin has it
const engine::Color kSkin{0.6f, 0.4f, 0.3f, 1.0f};

// A photo of w x h whose face fills the oval `placement` names, on the background elsewhere.
std::shared_ptr<engine::Texture> Photo(int width, int height, const FacePlacement& placement) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
            const float dx = (u - placement.centre.x) / (0.5f * placement.Width(aspect));
            const float dy = (v - placement.centre.y) / (0.5f * placement.height);
            pixels[static_cast<std::size_t>(y) * width + x] = dx * dx + dy * dy < 1.0f ? kFace : kBackground;
        }
    }
    auto photo = std::make_shared<engine::Texture>(width, height);
    photo->SetPixels32(pixels);
    photo->Apply();
    return photo;
}

struct CutCase {
    int width, height;
    FacePlacement placement;
};

class FaceCutoutTest : public EngineFixture, public ::testing::WithParamInterface<CutCase> {};

// Whatever the photo's shape and wherever the face was placed: the oval is opaque in the
// middle, clear at the corners, soft at its rim, and no pixel that shows carries any of the
// background; the rim has the head's skin colour.
TEST_P(FaceCutoutTest, HelloTheFaceIsKeptSoftEdgedAndTheBackgroundIsGone) {
    const CutCase& c = GetParam();
    const auto cutout = FaceCutout::Make(*Photo(c.width, c.height, c.placement), c.placement, kSkin);
    ASSERT_NE(cutout, nullptr);
    ASSERT_EQ(cutout->width(), FaceCutout::kSize);
    ASSERT_EQ(cutout->height(), FaceCutout::kSize);
    const auto pixels = cutout->GetPixels32();
    constexpr int n = FaceCutout::kSize;
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * n + x]; };
    const engine::Color32 middle = at(n / 2, n / 2);
    EXPECT_EQ(middle.a, 255);
    EXPECT_EQ(middle, engine::Color32::From(engine::Color::LerpUnclamped(kFace.ToColor(), kSkin, FaceCutout::kSkinTint)))
        << "the face itself, leaning a little to the skin";
    for (auto [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}}) EXPECT_EQ(at(x, y).a, 0);
    // Just inside the rim on the oval's sides: nearly the skin.
    const int side = static_cast<int>((0.5f - 0.97f * FaceOval::kHalfWidth) * n);
    const engine::Color rim = at(side, n / 2).ToColor();
    EXPECT_NEAR(rim.r, kSkin.r, 0.03f);
    EXPECT_NEAR(rim.g, kSkin.g, 0.03f);
    int soft = 0, shown = 0, background = 0;
    for (const engine::Color32& p : pixels) {
        if (p.a == 0) continue;
        ++shown;
        soft += p.a < 255;
        // Between the skin (153, 102, 76) and the face (250, 200, 170) every channel is no
        // lower than the skin's; the background's red and blue are far lower.
        background += p.r < 150 || p.b < 72 || p.g > 205;
    }
    EXPECT_EQ(background, 0) << "shown pixels carrying some of the background";
    EXPECT_GT(shown, n * n / 2) << "the face fills most of the cut-out";
    EXPECT_GT(soft, 4 * n) << "a rim several pixels wide fades out";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FaceCutoutTest,
    ::testing::Values(CutCase{640, 480, FacePlacement{}}, CutCase{480, 640, FacePlacement{}},
                      CutCase{300, 300, FacePlacement{{0.5f, 0.5f}, 0.9f}},
                      CutCase{640, 480, FacePlacement{{0.3f, 0.7f}, 0.4f}},  // a small face up on the left
                      CutCase{480, 640, FacePlacement{{0.62f, 0.35f}, 0.3f}}));

TEST(FaceCutoutShape, FadesAndTakesTheSkinSmoothlyFromTheMiddleToTheRim) {
    float opacity = FaceCutout::Opacity(0.5f, 0.5f), skin = FaceCutout::SkinShare(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(opacity, 1.0f);
    EXPECT_FLOAT_EQ(skin, FaceCutout::kSkinTint);
    for (float v = 0.5f; v <= 1.0f; v += 0.01f) {
        EXPECT_LE(FaceCutout::Opacity(0.5f, v), opacity);
        EXPECT_GE(FaceCutout::SkinShare(0.5f, v), skin);
        opacity = FaceCutout::Opacity(0.5f, v);
        skin = FaceCutout::SkinShare(0.5f, v);
    }
    EXPECT_FLOAT_EQ(FaceCutout::Opacity(0.5f, 0.5f + FaceOval::kHalfHeight), 0.0f);
    EXPECT_FLOAT_EQ(FaceCutout::Opacity(0.5f + FaceOval::kHalfWidth, 0.5f), 0.0f) << "the oval is narrower than the square";
    EXPECT_FLOAT_EQ(FaceCutout::SkinShare(0.5f + FaceOval::kHalfWidth, 0.5f), 1.0f);
}

TEST(FaceCutoutShape, AnEmptyPhotoGivesNoCutOut) {
    EXPECT_EQ(FaceCutout::Make(engine::Texture(0, 0), FacePlacement{}, kSkin), nullptr);
}

}  // namespace
}  // namespace wooltest
