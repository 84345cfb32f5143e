#include "engine/render/WarpRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/QuadRenderer.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::Color32;
using namespace wooltest;

class WarpRendererTest : public RenderTest {
protected:
    // A red-and-green picture (left half red) 4 units wide at the origin: 80 pixels across the
    // 100-pixel screen's middle, from pixel 10 to 90, the halves meeting at pixel 50.
    template <class R>
    static R* TwoColourSquare() {
        auto texture = std::make_shared<engine::Texture>(2, 1);
        texture->SetPixels32(std::vector<Color32>{kRed, kGreen});
        texture->SetFilterMode(engine::FilterMode::Point);
        texture->Apply();
        auto* renderer = engine::GameObject::Create("Square")->AddComponent<R>();
        renderer->material().mainTexture = texture;
        renderer->transform()->SetLocalScale({4, 8, 1});
        return renderer;
    }
    // The first green pixel along the screen's middle row.
    static int FirstGreen(const engine::Texture& frame) {
        for (int x = 0; x < kWidth; ++x) {
            if (frame.GetPixel32(x, kHeight / 2) == kGreen) return x;
        }
        return kWidth;
    }
};

// Left still, the grid draws exactly what a quad of the same material draws.
TEST_F(WarpRendererTest, AStillGridDrawsAsTheQuadDoes) {
    MakeCamera();
    auto* warp = TwoColourSquare<engine::WarpRenderer>();
    warp->SetGrid(4, 3);
    const engine::Texture bent = Frame();
    warp->SetEnabled(false);
    TwoColourSquare<engine::QuadRenderer>();
    const engine::Texture quad = Frame();
    EXPECT_EQ(bent.GetPixels32(), quad.GetPixels32());
}

// Moving the grid's middle corners sideways moves where the picture's middle is drawn, by
// that share of the square's width (80 pixels); its outer edges stay where they were.
TEST_F(WarpRendererTest, MovingCornersMovesThePictureUnderThem) {
    MakeCamera();
    auto* warp = TwoColourSquare<engine::WarpRenderer>();
    warp->SetGrid(2, 1);
    struct Case {
        float offset;  // of the middle column, square widths
        int firstGreen;
    };
    for (const Case c : {Case{0.0f, 50}, Case{0.25f, 70}, Case{-0.25f, 30}, Case{0.125f, 60}}) {
        for (int row = 0; row <= 1; ++row) warp->SetOffset(1, row, {c.offset, 0.0f});
        const engine::Texture frame = Frame();
        EXPECT_NEAR(FirstGreen(frame), c.firstGreen, 1) << c.offset;
        EXPECT_EQ(frame.GetPixel32(11, kHeight / 2), kRed) << "the left edge stays";
        EXPECT_EQ(frame.GetPixel32(88, kHeight / 2), kGreen) << "the right edge stays";
        EXPECT_EQ(frame.GetPixel32(5, kHeight / 2), kBlack) << "nothing beyond the square";
    }
}

}  // namespace
