#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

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
};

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
