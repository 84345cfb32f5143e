#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/QuadRenderer.h"
#include "engine/render/RenderDevice.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::Color;
using engine::Color32;
using namespace wooltest;

class SpriteRendererTest : public RenderTest {
protected:
    // A 2 x 1 unit sprite: left half red, right half green, pivot at its left edge.
    engine::SpriteRenderer* TwoColourSprite(engine::Vector2 pivot) {
        auto texture = std::make_shared<engine::Texture>(2, 1);
        texture->SetPixels32(std::vector<Color32>{kRed, kGreen});
        texture->SetFilterMode(engine::FilterMode::Point);
        texture->Apply();
        auto* renderer = engine::GameObject::Create("TwoColour")->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = engine::Sprite::Create(texture, {0, 0, 2, 1}, pivot, 1.0f);
        return renderer;
    }

    // A 32 x 32 picture of a white disc, fully opaque out to 10 texels and faded to nothing
    // at 14, with transparent corners.
    static std::shared_ptr<engine::Texture> DiscTexture() {
        auto texture = std::make_shared<engine::Texture>(32, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const float d = std::hypot(x + 0.5f - 16.0f, y + 0.5f - 16.0f);
                const float alpha = d <= 10.0f ? 1.0f : std::max(0.0f, (14.0f - d) / 4.0f);
                texture->SetPixel(x, y, Color(1, 1, 1, alpha));
            }
        }
        texture->Apply();
        return texture;
    }

    // A disc sprite `worldSize` units across.
    static engine::SpriteRenderer* DiscSprite(const char* name, engine::Vector3 position, float worldSize) {
        auto* renderer = MakeSprite(name, position);
        renderer->sprite = engine::Sprite::Create(DiscTexture(), {0, 0, 32, 32}, {0.5f, 0.5f}, 32.0f / worldSize);
        return renderer;
    }

    // What one frame handed the rasteriser.
    engine::DrawCounts FrameCounts() {
        Step();
        engine::RenderDevice::Current()->CountPixels(true);
        engine::RenderDevice::Current()->ResetCounts();
        Step();
        return engine::RenderDevice::Current()->counts();
    }
};

// Drawn as its outline, a sprite leaves the pixels the whole rectangle leaves (to the last
// bit of the rasteriser's interpolation), with far fewer pixels blended.
TEST_F(SpriteRendererTest, TheOutlineLeavesThePixelsTheWholeRectangleLeaves) {
    MakeCamera("Camera", Color(0.1f, 0.5f, 0.3f, 1));
    auto* sprite = DiscSprite("Disc", {0.3f, -0.2f, 0}, 4.0f);
    sprite->transform()->SetEulerAngles({0, 0, 30});
    const engine::Texture outlined = Frame();
    const double outlinePixels = FrameCounts().pixelsBlended;
    sprite->SetEnabled(false);
    auto* quad = engine::GameObject::Create("Quad")->AddComponent<engine::QuadRenderer>();
    quad->material().mainTexture = sprite->sprite->texture;
    quad->transform()->SetPosition({0.3f, -0.2f, 0});
    quad->transform()->SetEulerAngles({0, 0, 30});
    quad->transform()->SetLocalScale({4, 4, 1});
    const engine::Texture whole = Frame();
    const double wholePixels = FrameCounts().pixelsBlended;
    const auto a = outlined.GetPixels32(), b = whole.GetPixels32();
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        worst = std::max({worst, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
    }
    EXPECT_LE(worst, 2);
    EXPECT_EQ(At(outlined, 0.3f, -0.2f), kWhite);
    EXPECT_LT(outlinePixels, 0.9 * wholePixels);
}

// A sprite with a large solid middle draws the cells inside it opaque, and leaves the pixels
// the whole rectangle drawn blended leaves, over a picture beneath it and the background.
TEST_F(SpriteRendererTest, TheSolidMiddleOfALargeSpriteIsDrawnOpaque) {
    MakeCamera("Camera", Color(0.1f, 0.5f, 0.3f, 1));
    auto* beneath = MakeSprite("Beneath", {-1.5f, 2.0f, 0}, 3.0f, Color(1, 0, 0, 0.7f));
    beneath->sortingOrder = -1;
    auto* sprite = DiscSprite("Disc", {0.2f, -0.4f, 0}, 12.0f);
    const engine::Texture split = Frame();
    const engine::DrawCounts splitCounts = FrameCounts();
    sprite->SetEnabled(false);
    auto* quad = engine::GameObject::Create("Quad")->AddComponent<engine::QuadRenderer>();
    quad->material().mainTexture = sprite->sprite->texture;
    quad->transform()->SetPosition({0.2f, -0.4f, 0});
    quad->transform()->SetLocalScale({12, 12, 1});
    const engine::Texture whole = Frame();
    const auto a = split.GetPixels32(), b = whole.GetPixels32();
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        worst = std::max({worst, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
    }
    EXPECT_LE(worst, 2);
    EXPECT_GT(splitCounts.pixelsOpaque, 20.0 * 20.0 * 9.0) << "about half the disc's middle";
}

// A sprite wholly under the solid middles of sprites drawn after it is not drawn, and the
// picture is the same; once the cover is see-through, it is drawn again.
TEST_F(SpriteRendererTest, ASpriteHiddenUnderSolidSpritesIsNotDrawn) {
    MakeCamera("Camera", Color::Blue());
    // Neither disc alone holds the whole red square; together they do.
    auto* hidden = MakeSprite("Hidden", {0.3f, 0, 0}, 1.0f, Color::Red());
    hidden->sortingOrder = -1;
    auto* left = DiscSprite("Left", {-0.5f, 0, 0}, 4.0f);
    auto* right = DiscSprite("Right", {1.1f, 0, 0}, 4.0f);
    const engine::Texture covered = Frame();
    const engine::DrawCounts counts = FrameCounts();
    hidden->SetEnabled(false);
    const engine::Texture alone = Frame();
    const engine::DrawCounts aloneCounts = FrameCounts();
    EXPECT_EQ(covered.GetPixels32(), alone.GetPixels32());
    EXPECT_DOUBLE_EQ(counts.pixelsBlended + counts.pixelsOpaque, aloneCounts.pixelsBlended + aloneCounts.pixelsOpaque);

    hidden->SetEnabled(true);
    left->color = Color(1, 1, 1, 0.5f);
    right->color = Color(1, 1, 1, 0.5f);
    EXPECT_GT(FrameCounts().pixelsOpaque, 0.0) << "the red sprite is drawn";
    const Color32 mixed = At(Frame(), 0.3f, 0);
    EXPECT_GT(mixed.r, mixed.g + 30);
}

// Of a sprite partly under a solid disc or an opaque square only the quarters still seen are
// drawn, and they meet without a gap or a pixel blended twice: the picture is the one two
// cameras draw, the sprite by one and the cover over it by the other (cameras do not hide
// for each other).
struct PartlyHiddenCase {
    const char* name;
    float size;          // world units, the hidden sprite's side
    bool opaqueCover;    // the cover is an opaque square rather than a soft disc
};

class PartlyHiddenSprites : public SpriteRendererTest, public testing::WithParamInterface<PartlyHiddenCase> {};

TEST_P(PartlyHiddenSprites, OnlyTheCellsOfASpriteStillSeenAreDrawn) {
    const PartlyHiddenCase& c = GetParam();
    auto* camera = MakeCamera("Camera", Color::Blue());
    auto* square = MakeSprite("Square", {-0.6f, 0.5f, 0}, c.size, Color(1, 0, 0, 0.6f));
    square->sortingOrder = -1;
    square->transform()->SetEulerAngles({0, 0, 20});
    auto* disc = c.opaqueCover ? MakeSprite("Cover", {0.4f, -0.2f, 0}, 3.0f, Color::Green())
                               : DiscSprite("Disc", {0.4f, -0.2f, 0}, 6.0f);
    const engine::Texture oneCamera = Frame();
    const engine::DrawCounts drawnCounts = FrameCounts();
    const double drawn = drawnCounts.pixelsBlended + drawnCounts.pixelsOpaque;

    camera->cullingMask = 1 << 0;
    disc->gameObject()->SetLayer(1);
    auto* over = MakeCamera("Over");
    over->clearFlags = engine::CameraClearFlags::Nothing;
    over->depth = 1;
    over->cullingMask = 1 << 1;
    const engine::Texture twoCameras = Frame();
    const engine::DrawCounts wholeCounts = FrameCounts();
    const double whole = wholeCounts.pixelsBlended + wholeCounts.pixelsOpaque;
    EXPECT_EQ(oneCamera.GetPixels32(), twoCameras.GetPixels32());
    EXPECT_LT(drawn, whole - 0.1 * c.size * c.size * kPixelsPerUnit * kPixelsPerUnit) << "part of the square is left out";
}

INSTANTIATE_TEST_SUITE_P(Covers, PartlyHiddenSprites,
                         testing::Values(PartlyHiddenCase{"QuartersUnderADisc", 2.6f, false},
                                         PartlyHiddenCase{"QuartersUnderAnOpaqueSquare", 2.6f, true}),
                         [](const testing::TestParamInfo<PartlyHiddenCase>& info) { return info.param.name; });

// An opaque sprite over the whole view leaves nothing of the clear or of what lies beneath
// it to see, so neither is drawn.
TEST_F(SpriteRendererTest, AnOpaqueSpriteFillingTheViewHidesTheClearAndWhatLiesBeneath) {
    MakeCamera("Camera", Color::Blue());
    auto* beneath = MakeSprite("Beneath", {-1.5f, 1, 0}, 2.0f, Color::Red());
    beneath->sortingOrder = -2;
    auto* cover = MakeSprite("Cover", {0.2f, 0, 0}, 10.5f, Color::Green());
    cover->sortingOrder = -1;
    MakeSprite("Above", {-1, -1, 0}, 2.0f, Color(1, 1, 1, 0.5f));
    std::vector<engine::DeviceCommand> commands;
    Step();
    engine::RenderDevice::Current()->KeepCommands(&commands);
    const engine::Texture screen = Frame();
    engine::RenderDevice::Current()->KeepCommands(nullptr);
    const auto count = [&](engine::DeviceCommand::Kind kind) {
        return std::count_if(commands.begin(), commands.end(), [&](const auto& c) { return c.kind == kind; });
    };
    EXPECT_EQ(count(engine::DeviceCommand::Kind::Clear), 0);
    EXPECT_EQ(count(engine::DeviceCommand::Kind::Draw), 2);  // the cover, then what lies above it
    EXPECT_EQ(At(screen, -1.5f, 1), kGreen);
    EXPECT_EQ(At(screen, -1, -1).r, 128);

    cover->transform()->SetPosition({3, 0, 0});  // the view's left edge shows again
    commands.clear();
    engine::RenderDevice::Current()->KeepCommands(&commands);
    const engine::Texture uncovered = Frame();
    engine::RenderDevice::Current()->KeepCommands(nullptr);
    EXPECT_EQ(count(engine::DeviceCommand::Kind::Clear), 1);
    EXPECT_EQ(count(engine::DeviceCommand::Kind::Draw), 3);
    EXPECT_EQ(At(uncovered, -2.45f, 4), kBlue);
    EXPECT_EQ(At(uncovered, -2.45f, 1), kRed);
}

TEST_F(SpriteRendererTest, OnlySpritesInTheViewAreDrawn) {
    MakeCamera();
    auto* sprite = MakeSprite("Away", {40, 0, 0});
    EXPECT_EQ(FrameCounts().drawCalls, 0);
    sprite->transform()->SetPosition({2, 0, 0});
    const engine::DrawCounts counts = FrameCounts();
    EXPECT_EQ(counts.drawCalls, 1);
    EXPECT_NEAR(counts.pixelsOpaque, kPixelsPerUnit * kPixelsPerUnit, 1.0);
}

// A fully opaque picture is written without blending unless its tint lets the background
// through; a fully transparent one is not drawn at all.
TEST_F(SpriteRendererTest, OpaqueSpritesAreWrittenWithoutBlending) {
    MakeCamera();
    auto* sprite = MakeSprite("Square", {0, 0, 0}, 2.0f);
    engine::DrawCounts counts = FrameCounts();
    EXPECT_NEAR(counts.pixelsOpaque, 4 * kPixelsPerUnit * kPixelsPerUnit, 1.0);
    EXPECT_EQ(counts.pixelsBlended, 0.0);
    sprite->color = Color(1, 1, 1, 0.5f);
    counts = FrameCounts();
    EXPECT_EQ(counts.pixelsOpaque, 0.0);
    EXPECT_NEAR(counts.pixelsBlended, 4 * kPixelsPerUnit * kPixelsPerUnit, 1.0);
    sprite->sprite->texture->SetPixels(std::vector<Color>(64, Color(1, 1, 1, 0)));
    sprite->sprite->texture->Apply();
    EXPECT_EQ(FrameCounts().drawCalls, 0);
}

TEST_F(SpriteRendererTest, HelloPivotSitsOnThePosition) {
    MakeCamera();
    TwoColourSprite({0, 0});
    const auto screen = Frame();
    EXPECT_EQ(At(screen, 0.5f, 0.5f), kRed);
    EXPECT_EQ(At(screen, 1.5f, 0.5f), kGreen);
    EXPECT_EQ(At(screen, -0.5f, 0.5f), kBlack);
    EXPECT_EQ(At(screen, 0.5f, -0.5f), kBlack);
}

TEST_F(SpriteRendererTest, FlipMirrorsAboutThePivot) {
    MakeCamera();
    auto* sprite = TwoColourSprite({0, 0});
    sprite->flipX = true;
    const auto screen = Frame();
    EXPECT_EQ(At(screen, -0.5f, 0.5f), kRed);
    EXPECT_EQ(At(screen, -1.5f, 0.5f), kGreen);
    EXPECT_EQ(At(screen, 0.5f, 0.5f), kBlack);
}

TEST_F(SpriteRendererTest, FollowsTheTransform) {
    MakeCamera();
    auto* sprite = TwoColourSprite({0, 0});
    sprite->transform()->SetPosition({-1, 1, 0});
    sprite->transform()->SetEulerAngles({0, 0, 90});  // the sprite's +x now points up
    sprite->transform()->SetLocalScale({1.5f, 1, 1});
    const auto screen = Frame();
    EXPECT_EQ(At(screen, -1.5f, 1.5f), kRed);    // 0.75 units up the turned x axis
    EXPECT_EQ(At(screen, -1.5f, 3.5f), kGreen);  // 2.25 units up
    EXPECT_EQ(At(screen, -0.5f, 1.5f), kBlack);  // the sprite's +y now points left
}

TEST_F(SpriteRendererTest, TintIsColourTimesMaterialColour) {
    MakeCamera();
    auto* sprite = MakeSprite("Tinted", {0, 0, 0}, 2.0f);
    sprite->color = Color(1, 0.5f, 1, 1);
    sprite->material().color = Color(0.5f, 1, 0, 1);
    const Color32 pixel = At(Frame(), 0, 0);
    EXPECT_NEAR(pixel.r, 128, 1);
    EXPECT_NEAR(pixel.g, 128, 1);
    EXPECT_EQ(pixel.b, 0);
}

TEST_F(SpriteRendererTest, NoSpriteDrawsNothing) {
    MakeCamera("Camera", Color::Blue());
    engine::GameObject::Create("Empty")->AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(At(Frame(), 0, 0), kBlue);
}

}  // namespace
