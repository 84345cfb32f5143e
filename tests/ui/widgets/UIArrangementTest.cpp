#include "ui/widgets/UIArrangement.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "tests/ui/UITestPage.h"
#include "ui/widgets/UIRoot.h"
#include "ui/widgets/UISprite.h"

namespace wooltest {
namespace {

class UIArrangementTest : public UITestPage {
protected:
    void SetUp() override {
        UITestPage::SetUp();
        LoadPage();
        root = engine::GameObject::Find("UI Root")->GetComponent<ui::UIRoot>();
        ASSERT_NE(root, nullptr);
        root->landscapeWidth = 1920;
        root->landscapeHeight = 1080;
    }
    void Turn(int width, int height) {
        engine::Screen::SetSize(width, height);
        Step();
    }
    ui::UIRoot* root = nullptr;
};

// A device held upright and turned keeps its pixels per virtual pixel; a root without a
// landscape shape shrinks its portrait layout into a wide window instead.
TEST_F(UIArrangementTest, ATurnedScreenKeepsThePixelsPerVirtualPixelOfTheUprightOne) {
    const struct {
        int shortSide, longSide;
    } devices[] = {{540, 960}, {720, 1280}, {768, 1024}, {1080, 2400}, {1000, 1000}};
    for (const auto& d : devices) {
        Turn(d.shortSide, d.longSide);
        const float upright = root->pixelScale();
        EXPECT_FALSE(root->landscape());
        Turn(d.longSide, d.shortSide);
        EXPECT_EQ(root->landscape(), d.longSide > d.shortSide);
        EXPECT_FLOAT_EQ(root->pixelScale(), upright) << d.shortSide << "x" << d.longSide;
    }
    root->landscapeWidth = 0;
    Turn(1280, 720);
    EXPECT_FALSE(root->landscape());
    EXPECT_FLOAT_EQ(root->pixelScale(), 720.0f / 1920.0f);
}

// The object moves to its landscape place (a point of the visible area plus an offset), takes
// its landscape scale and widget size, follows the window as it changes, and is back exactly
// where the scene put it when the window stands upright again.
TEST_F(UIArrangementTest, AnArrangedObjectTakesItsLandscapePlaceAndComesBackUpright) {
    engine::GameObject* o = engine::GameObject::Create("Arranged", Find("Page")->transform());
    o->transform()->SetLocalPosition({100, 200, 3});
    o->transform()->SetLocalScale({2, 2, 1});
    auto* sprite = o->AddComponent<ui::UISprite>();
    sprite->SetDimensions(300, 200);
    auto* arrangement = o->AddComponent<ui::UIArrangement>();
    arrangement->anchor = {0.5f, -0.5f};
    arrangement->position = {-150, 120};
    arrangement->fitHeight = 1920;
    arrangement->size = {400, 0};
    arrangement->Apply();

    const struct {
        int width, height;
        engine::Vector3 position;
        float scale;
        int spriteWidth;
    } cases[] = {
        {540, 960, {100, 200, 3}, 2.0f, 300},       // upright: the scene's place
        {1280, 720, {810, -420, 3}, 1.125f, 400},   // 16:9, 1920 x 1080 visible: the bottom right corner
        {1024, 768, {810, -600, 3}, 1.5f, 400},     // 4:3, 1920 x 1440
        {2560, 1080, {1130, -420, 3}, 1.125f, 400}, // wider still, 2560 x 1080
        {768, 1024, {100, 200, 3}, 2.0f, 300},      // upright again
    };
    for (const auto& c : cases) {
        Turn(c.width, c.height);
        const engine::Vector3 at = o->transform()->localPosition();
        EXPECT_NEAR(at.x, c.position.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(at.y, c.position.y, 0.01f) << c.width << "x" << c.height;
        EXPECT_EQ(at.z, c.position.z);
        EXPECT_NEAR(o->transform()->localScale().x, c.scale, 1e-4f) << c.width << "x" << c.height;
        EXPECT_EQ(o->transform()->localScale().z, 1.0f);
        EXPECT_EQ(sprite->width, c.spriteWidth) << c.width << "x" << c.height;
        EXPECT_EQ(sprite->height, 200) << "the height is the sprite's own";
    }
}

}  // namespace
}  // namespace wooltest
