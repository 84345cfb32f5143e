/*
 * Checks that a picture's texture is in memory only while its page shows, and that the widget or
 * renderer showing it takes the picture's proportions. The fixture writes small PNG files as
 * resources, sets up a game manager that holds the blank texture and the language suffix, and
 * makes a page. MakePicture puts a widget on that page, and the tests then load and release
 * through ShowPage or by calling Load themselves. What is on display is read back from the widget,
 * or from the renderer's material, and compared with the blank texture.
 */
#include "game/shell/flow/TextureManager.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/base/Global.h"
#include "game/shell/flow/PageManager.h"
#include "tests/support/EngineFixture.h"

namespace wooltest {
namespace {

using game::TextureManager;

// Pictures written into the test's own resources: a page with a picture widget on it.
class TextureManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Among the three signs the width alone tells which file was loaded: 64 for English, 32
        // for EnglishUS, 16 for the one without a suffix. The wide and tall pictures have aspects
        // of 2 and 0.5.
        WritePicture("Pages/wide", 1024, 512);
        WritePicture("Pages/tall", 512, 1024);
        WritePicture("Pages/sign_English", 64, 32);
        WritePicture("Pages/sign_EnglishUS", 32, 64);
        WritePicture("Pages/sign", 16, 16);
        auto* gameObject = engine::GameObject::Create("GameManager");
        game = gameObject->AddComponent<game::GameManager>();
        // This has to be set before any picture starts, because a picture puts this very texture
        // in place at its start and again on release. The tests compare it by pointer, not by its
        // pixels.
        game->blankTexture = std::make_shared<engine::Texture>(4, 4);
        Step();  // its start chooses a language; the tests set the suffix themselves
        game->languageExtension = "_English";
        page = engine::GameObject::Create("Page")->AddComponent<game::PageManager>();
    }
    void WritePicture(const std::string& path, int width, int height) {
        // Building the string from the iterator pair keeps the zero bytes of the PNG, where a
        // plain C string would end at the first one.
        const auto bytes = engine::Texture(width, height).EncodeToPNG();
        WriteResource("resources/" + path + ".png", std::string(bytes.begin(), bytes.end()));
    }
    // A widget of the given height showing `asset`, registered with the page.
    TextureManager* MakePicture(const std::string& asset, int height = 300, bool localize = false) {
        auto* o = engine::GameObject::Create("Picture", page->transform());
        // The object stays inactive until the asset, the flag and the page are set, so that what
        // runs on activation finds them filled in.
        o->SetActive(false);
        o->AddComponent<ui::UITexture>()->height = height;
        auto* tm = o->AddComponent<TextureManager>();
        tm->assetName = asset;
        tm->localize = localize;
        tm->pageManager = page;
        o->SetActive(true);
        Step();  // its start puts the blank texture in place
        return tm;
    }
    int Width(TextureManager* tm) const { return tm->UITex->width; }
    std::shared_ptr<engine::Texture> Shown(TextureManager* tm) const { return tm->UITex->mainTexture; }

    game::GameManager* game = nullptr;
    game::PageManager* page = nullptr;
};

// Goes through a whole cycle of show, hide and show, so the second load has to work after a real
// release.
TEST_F(TextureManagerTest, HelloAPictureIsInMemoryOnlyWhileItsPageShows) {
    TextureManager* tm = MakePicture("Pages/wide");
    EXPECT_EQ(Shown(tm), game->blankTexture);
    EXPECT_EQ(page->textures.size(), 1u);
    page->ShowPage(true);
    // A weak pointer, because a strong one held here would keep the texture alive by itself and
    // the expiry check below could never pass.
    const std::weak_ptr<engine::Texture> first = Shown(tm);
    ASSERT_NE(Shown(tm), nullptr);
    EXPECT_EQ(Shown(tm)->width(), 1024);
    page->ShowPage(false);
    EXPECT_EQ(Shown(tm), game->blankTexture);
    EXPECT_TRUE(first.expired());  // released, not merely hidden
    page->ShowPage(true);
    EXPECT_NE(Shown(tm), game->blankTexture);
    EXPECT_EQ(Shown(tm)->width(), 1024);
}

TEST_F(TextureManagerTest, AWidgetKeepsItsHeightAndTakesThePicturesAspect) {
    struct Case {
        const char* asset;
        int height;
        int width;
    };
    // The width is the height times the picture's aspect, cut to a whole number: 300 * 1024 / 512
    // = 600, 300 * 512 / 1024 = 150, and 301 gives 150.5, which becomes 150.
    for (const Case& c : {Case{"Pages/wide", 300, 600}, Case{"Pages/tall", 300, 150}, Case{"Pages/tall", 301, 150}}) {
        TextureManager* tm = MakePicture(c.asset, c.height);
        tm->Load(true);
        EXPECT_EQ(Width(tm), c.width) << c.asset << " " << c.height;
        EXPECT_EQ(tm->UITex->height, c.height);
    }
}

TEST_F(TextureManagerTest, ALocalisedPictureCarriesTheLanguageSuffixAndAPlainOneNever) {
    struct Case {
        const char* extension;
        bool localize;
        int width;
    };
    // The last two cases change the suffix without asking for localisation and must both get the
    // 16 wide plain sign.
    for (const Case& c : {Case{"_English", true, 64}, Case{"_EnglishUS", true, 32}, Case{"_English", false, 16},
                          Case{"_EnglishUS", false, 16}}) {
        game->languageExtension = c.extension;
        TextureManager* tm = MakePicture("Pages/sign", 300, c.localize);
        tm->Load(true);
        ASSERT_NE(Shown(tm), nullptr) << c.extension;
        EXPECT_EQ(Shown(tm)->width(), c.width) << c.extension << " " << c.localize;
        tm->Load(false);
    }
}

TEST_F(TextureManagerTest, AKeptPictureStaysWhenItsPageHides) {
    TextureManager* tm = MakePicture("Pages/wide");
    tm->keepAlways = true;
    page->ShowPage(true);
    // Holding the texture here also makes the pointer comparison sound: no later texture can be
    // given the same address while this one lives.
    const auto shown = Shown(tm);
    page->ShowPage(false);
    EXPECT_EQ(Shown(tm), shown);
    page->ShowPage(true);
    EXPECT_EQ(Shown(tm), shown);  // already loaded: not loaded again
}

TEST_F(TextureManagerTest, AMissingPictureIsOneErrorAndThePageStillShows) {
    game::Global::debugLogging = true;
    TextureManager* tm = MakePicture("Pages/nowhere");
    // Cleared after the widget is made, so that the count covers the lines written by showing the
    // page and no earlier ones.
    console_.Clear();
    page->ShowPage(true);
    EXPECT_EQ(console_.Count("Failed to load texture (Pages/nowhere) to: Picture"), 1);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    // A failed load leaves the widget with no texture at all, not with the blank one, and hiding
    // the page afterwards does not bring the blank one back.
    EXPECT_EQ(Shown(tm), nullptr);
    page->ShowPage(false);  // nothing to release
    EXPECT_EQ(Shown(tm), nullptr);
}

// The x scale follows the picture's aspect exactly: cut to a whole number, a picture scaled
// below one had no width left, and one scaled to 0.75 lost a third of it.
TEST_F(TextureManagerTest, ARendererShowsThePictureInItsMaterialAndTakesItsAspectInItsScale) {
    struct Case {
        const char* asset;
        float scaleY;
        float scaleX;  // expected
    };
    for (const Case& c : {Case{"Pages/wide", 3.0f, 6.0f}, Case{"Pages/tall", 0.4f, 0.2f}, Case{"Pages/wide", 0.75f, 1.5f}}) {
        auto* o = engine::GameObject::Create("Head");
        o->SetActive(false);
        o->AddComponent<engine::SpriteRenderer>();
        // The x scale starts at 1, which is none of the expected values, so a load that left it
        // alone would fail in each case. With y at 0.4 the tall picture needs 0.4 * 512 / 1024 =
        // 0.2.
        o->transform()->SetLocalScale({1, c.scaleY, 1});
        auto* tm = o->AddComponent<TextureManager>();
        // No page is given to this one, so the test calls Load directly instead of going through
        // ShowPage.
        tm->assetName = c.asset;
        o->SetActive(true);
        Step();
        auto* renderer = o->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(renderer->material().mainTexture, game->blankTexture);
        tm->Load(true);
        ASSERT_NE(renderer->material().mainTexture, nullptr);
        EXPECT_FLOAT_EQ(o->transform()->localScale().x, c.scaleX) << c.asset << " at " << c.scaleY;
        EXPECT_FLOAT_EQ(o->transform()->localScale().y, c.scaleY);
        tm->Load(false);
        EXPECT_EQ(renderer->material().mainTexture, game->blankTexture);
        engine::Object::Destroy(o);
        Step();
    }
}

}  // namespace
}  // namespace wooltest
