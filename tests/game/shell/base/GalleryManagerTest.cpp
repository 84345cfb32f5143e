/*
 * Checks that opening the gallery page puts the current image into its widget, keeping the
 * widget's height and fitting the width to the picture's aspect.
 */
#include "game/shell/base/GalleryManager.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace wooltest {
namespace {

class GalleryManagerTest : public EngineFixture {};

TEST_F(GalleryManagerTest, HelloThePageShowsTheLastSavedPictureAtItsHeightAndItsAspect) {
    auto* page = engine::GameObject::Create("GallerySingle");
    auto* gallery = page->AddComponent<game::GalleryManager>();
    EXPECT_EQ(game::GalleryManager::sInst.Get(), gallery);
    auto* image = engine::GameObject::Create("Image", page->transform())->AddComponent<ui::UITexture>();
    image->width = 10;
    image->height = 1200;
    gallery->mainImage = image;
    gallery->InitPage();  // nothing saved yet: the widget keeps its size
    EXPECT_EQ(image->mainTexture, nullptr);
    EXPECT_EQ(image->width, 10);
    gallery->currentImage = std::make_shared<engine::Texture>(1080, 1440, engine::PixelFormat::RGB24);
    gallery->InitPage();
    EXPECT_EQ(image->mainTexture, gallery->currentImage);
    // The height of 1200 stays and the width follows from it: 1200 * 1080 / 1440 = 900.
    EXPECT_EQ(image->width, 900);
    EXPECT_EQ(image->height, 1200);
}

}  // namespace
}  // namespace wooltest
