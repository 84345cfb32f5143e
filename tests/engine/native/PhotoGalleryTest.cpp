/*
 * Saves a small picture through PhotoGallery into a temporary pictures folder and checks the
 * reported path, the files on disk and the console. The Save helper turns the callback of
 * SaveImage into a returned pair, which each test then inspects. A save either reports the path it
 * really used, which may carry a number, or an error text.
 */
#include "engine/native/PhotoGallery.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/image/ImageFile.h"
#include "engine/native/UserFolders.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::PhotoGallery;

class PhotoGalleryTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Set after the base set-up, so that the saves land in the temporary folder and not in the
        // user's own pictures.
        engine::UserFolders::SetPicturesOverride(pictures_.path());
        picture_.SetPixel(0, 0, engine::Color{1, 0, 0, 1});
        picture_.Apply();
    }

    // Saves and returns (saved, path or error).
    std::pair<bool, std::string> Save(const std::string& album, const std::string& name) {
        // The callback writes into this local, so SaveImage has to call it before returning. If it
        // does not, the test shows "not called".
        std::pair<bool, std::string> result{false, "not called"};
        PhotoGallery::SaveImage(picture_, album, name, [&](bool saved, const std::string& what) { result = {saved, what}; });
        return result;
    }

    wooltest::TempDir pictures_;
    engine::Texture picture_{4, 2};
};

TEST_F(PhotoGalleryTest, HelloSavesAPictureInTheGamesAlbum) {
    const auto [saved, path] = Save("Woolly Barber", "KLP_1.png");
    ASSERT_TRUE(saved) << path;
    EXPECT_EQ(path, pictures_.path() + "/Woolly Barber/KLP_1.png");
    const auto image = engine::ImageFile::Load(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 4);
    EXPECT_EQ(image->height, 2);
}

TEST_F(PhotoGalleryTest, NeverOverwritesAnotherPicture) {
    EXPECT_EQ(Save("Album", "pic.png").second, pictures_.path() + "/Album/pic.png");
    // The number goes before the extension and starts at 2, and the caller learns the changed name
    // from the path.
    EXPECT_EQ(Save("Album", "pic.png").second, pictures_.path() + "/Album/pic (2).png");
    EXPECT_EQ(Save("Album", "pic.png").second, pictures_.path() + "/Album/pic (3).png");
    // Exactly three entries also means that no temporary file was left beside the pictures.
    EXPECT_EQ(std::distance(fs::directory_iterator(pictures_.path() + "/Album"), fs::directory_iterator()), 3);
}

TEST_F(PhotoGalleryTest, NamesThatLeaveTheAlbumAreRefused) {
    for (const auto& [album, name] : std::vector<std::pair<std::string, std::string>>{
             {"Album", "../escape.png"}, {"../Up", "x.png"}, {"Album", ""}, {"", "x.png"}, {"Album", ".."}}) {
        const auto [saved, error] = Save(album, name);
        EXPECT_FALSE(saved) << album << "/" << name;
        EXPECT_TRUE(error.starts_with("not a plain")) << error;
    }
    // "Album/../escape.png" would resolve to this path, one level above the album.
    EXPECT_FALSE(fs::exists(pictures_.path() + "/escape.png"));
    EXPECT_EQ(console_.Count("PhotoGallery: not a plain"), 5);
}

TEST_F(PhotoGalleryTest, AnUnwritableFolderFailsWithOneLine) {
    // Folders cannot be created under /proc, so the write fails whatever rights the test runs
    // with.
    engine::UserFolders::SetPicturesOverride("/proc/no-pictures-here");
    const auto [saved, error] = Save("Album", "x.png");
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.starts_with("cannot write /proc/no-pictures-here/Album/x.png")) << error;
    EXPECT_EQ(console_.Count("PhotoGallery: cannot write"), 1);
}

}  // namespace
