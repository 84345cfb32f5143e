/*
 * Drives a picture album over a real folder on disk: PNG files are written there, the album is
 * opened on the folder, and its list, its thumbnails and the files left behind are compared with
 * what was saved. The album reads the disk when Open is called, so a test that changes files by
 * hand opens it again before looking. Pictures are flat grey, which makes one pixel enough to tell
 * which file an image came from. The shrinking test needs no folder and works on an image built in
 * memory.
 */
#include "game/barber/PictureAlbum.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/image/ImageFile.h"
#include "engine/image/PngCodec.h"
#include "tests/support/EngineFixture.h"

namespace wooltest {
namespace {

namespace fs = std::filesystem;
using game::PictureAlbum;

// Holds one album and the folder it opens; the folder starts empty for each test, and the album is
// not opened until the test does so.
class PictureAlbumTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder = (fs::path(dataDir()) / "album").string();
        fs::create_directories(folder);
    }
    // A 3 : 4 picture of one grey level, written as a saved picture would be.
    fs::path Save(const std::string& name, std::uint8_t grey, int w = 48, int h = 64) const {
        // Filling all bytes with one value makes the three channels equal, and a flat picture
        // keeps its value however it is averaged down.
        engine::Image image(w, h, engine::PixelFormat::RGB24);
        std::fill(image.pixels.begin(), image.pixels.end(), grey);
        const fs::path path = fs::path(folder) / name;
        const auto png = engine::PngCodec::Encode(image);
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return path;
    }
    // File names without their folder, in the album's own order, so a comparison checks both the
    // selection and the sorting.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& p : album.Pictures()) out.push_back(fs::path(p.path).filename().string());
        return out;
    }
    // A thumbnail carries the same file name as its picture, in a subfolder of the album's folder.
    fs::path Thumb(const std::string& name) const { return fs::path(folder) / PictureAlbum::kThumbFolder / name; }

    std::string folder;
    PictureAlbum album;
};

TEST_F(PictureAlbumTest, HelloEverySavedPictureNewestFirstEachWithAThumbnail) {
    Save("KLP_2026-12-01_10-00-00.png", 10);
    Save("KLP_2027-01-03_09-30-00.png", 200);
    Save("KLP_2026-12-24_18-05-00.png", 100);
    Save("KLP_2027-01-03_09-30-00 (2).png", 150);   // a second and a tenth save in the same second
    Save("KLP_2027-01-03_09-30-00 (10).png", 160);
    Save("KLP_2027-01-03_09-30-00.png.part", 50);  // a save that never ended
    Save("woolcapscreenshot.png", 50);  // the fixed copy of the latest, not a picture of its own
    Save("holiday.png", 50);
    album.Open(folder);
    // The number in brackets sorts as a number: 10 comes before 2 in a newest-first list, and the
    // name without one is the oldest of that second. Plain text order would put (2) ahead of (10).
    EXPECT_EQ(Names(), (std::vector<std::string>{"KLP_2027-01-03_09-30-00 (10).png", "KLP_2027-01-03_09-30-00 (2).png",
                                                 "KLP_2027-01-03_09-30-00.png", "KLP_2026-12-24_18-05-00.png",
                                                 "KLP_2026-12-01_10-00-00.png"}));
    for (const auto& picture : album.Pictures()) {
        ASSERT_NE(picture.thumb, nullptr);
        EXPECT_LE(picture.thumb->width(), PictureAlbum::kThumbWidth);
        EXPECT_LE(picture.thumb->height(), PictureAlbum::kThumbHeight);
        EXPECT_TRUE(fs::exists(Thumb(fs::path(picture.path).filename().string())));
    }
    // Index 2 is the unnumbered picture of 2027-01-03, saved with grey 200.
    EXPECT_EQ(album.Pictures()[2].thumb->image().pixels[0], 200);
    // Index 3 is the picture of 2026-12-24, grey 100; its width of 48 shows that the full picture
    // was loaded.
    const auto full = album.LoadPicture(3);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->width(), 48);
    EXPECT_EQ(full->image().pixels[0], 100);
    // Five pictures take indexes 0 to 4, so 5 is the first one past the end and gives null.
    EXPECT_EQ(album.LoadPicture(5), nullptr);
}

// Each case spoils the folder one way; the album leaves that picture out with one line and
// keeps the rest, and never touches the spoilt file.
TEST_F(PictureAlbumTest, ADamagedMissingOrHugePictureIsLeftOutWithOneLine) {
    struct Case {
        const char* what;
        void (*spoil)(const fs::path& picture);
    };
    // The huge case stretches a valid PNG to one byte over the limit, so its beginning still reads
    // as a picture and its size is what rules it out.
    const Case cases[] = {
        {"damaged", [](const fs::path& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << "not a png at all"; }},
        {"empty", [](const fs::path& p) { std::ofstream(p, std::ios::binary | std::ios::trunc); }},
        {"huge", [](const fs::path& p) { fs::resize_file(p, PictureAlbum::kMaxPictureBytes + 1); }},
    };
    for (const Case& c : cases) {
        // Removes the thumbnails of the case before as well, so none can stand in for the spoilt
        // picture.
        fs::remove_all(folder);
        fs::create_directories(folder);
        Save("KLP_2027-01-01_00-00-00.png", 30);
        const fs::path bad = Save("KLP_2027-01-02_00-00-00.png", 60);
        c.spoil(bad);
        // Measured after the spoiling, to show later that opening the album left the file at that
        // length.
        const auto size = fs::file_size(bad);
        // Drops the lines of earlier cases, so the count of one below belongs to this case.
        console_.Clear();
        album.Open(folder);
        EXPECT_EQ(Names(), (std::vector<std::string>{"KLP_2027-01-01_00-00-00.png"})) << c.what;
        EXPECT_EQ(console_.Count("PictureAlbum: leaving out KLP_2027-01-02_00-00-00.png"), 1) << c.what << console_.All();
        EXPECT_EQ(fs::file_size(bad), size) << c.what;
    }
    fs::remove_all(folder);
    album.Open(folder);  // no folder at all: an empty album, quietly
    EXPECT_TRUE(album.Pictures().empty());
}

TEST_F(PictureAlbumTest, AThumbnailIsReadWhileItIsFreshAndMadeAgainOnceItIsNot) {
    const fs::path picture = Save("KLP_2027-01-01_00-00-00.png", 80);
    album.Open(folder);
    const fs::path thumb = Thumb(picture.filename().string());
    ASSERT_TRUE(fs::exists(thumb));
    // A thumbnail newer than its picture is what the album shows, whatever it holds.
    engine::Image marked(9, 12, engine::PixelFormat::RGB24);
    // Width 9 and grey 7 mark this thumbnail apart from one made from the picture, which would
    // have grey 80.
    std::fill(marked.pixels.begin(), marked.pixels.end(), 7);
    const auto png = engine::PngCodec::Encode(marked);
    std::ofstream(thumb, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    album.Open(folder);
    EXPECT_EQ(album.Pictures()[0].thumb->width(), 9) << "read, not made again";
    // A damaged thumbnail, or one older than its picture, is made again from the picture.
    std::ofstream(thumb, std::ios::trunc) << "broken";
    album.Open(folder);
    EXPECT_EQ(album.Pictures()[0].thumb->image().pixels[0], 80);
    // The thumbnail is readable and already holds grey 80, so the pixel cannot show that it was
    // made again; the file time checked last does, by having moved on from this one.
    fs::last_write_time(thumb, fs::last_write_time(picture) - std::chrono::hours(1));
    album.Open(folder);
    EXPECT_EQ(album.Pictures()[0].thumb->image().pixels[0], 80);
    EXPECT_GT(fs::last_write_time(thumb), fs::last_write_time(picture) - std::chrono::hours(1));
}

TEST_F(PictureAlbumTest, DeletingRemovesThePictureAndItsThumbnailOnly) {
    Save("KLP_2027-01-01_00-00-00.png", 10);
    const fs::path gone = Save("KLP_2027-01-02_00-00-00.png", 20);
    album.Open(folder);
    // Newest first puts the picture of 2027-01-02 at index 0.
    ASSERT_TRUE(album.Delete(0));
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_FALSE(fs::exists(Thumb(gone.filename().string())));
    EXPECT_EQ(Names(), (std::vector<std::string>{"KLP_2027-01-01_00-00-00.png"}));
    EXPECT_TRUE(fs::exists(Thumb("KLP_2027-01-01_00-00-00.png")));
    // One picture is left, so index 1 is just past the end; a negative index is refused in the
    // same way.
    EXPECT_FALSE(album.Delete(1));
    EXPECT_FALSE(album.Delete(-1));
    // Reading the folder again shows that the list in memory and the files on disk agree after the
    // deletion.
    album.Open(folder);
    EXPECT_EQ(Names().size(), 1u);
}

// Each thumbnail pixel is the mean of the block it stands for; the aspect is kept.
TEST_F(PictureAlbumTest, ShrinkingAveragesEachBlockAndKeepsTheShape) {
    // Red steps from 0 to 200 between columns 1 and 2, green from 10 to 30 between rows 3 and 4,
    // and blue grows by 10 a column. The first two steps fall on block edges, so those channels
    // stay unmixed, while blue shows the averaging.
    engine::Image picture(4, 8, engine::PixelFormat::RGBA32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 4; ++x) {
            std::uint8_t* p = picture.Row(y) + x * 4;
            p[0] = x < 2 ? 0 : 200;
            p[1] = static_cast<std::uint8_t>(y < 4 ? 10 : 30);
            p[2] = static_cast<std::uint8_t>(x * 10);
            p[3] = 255;
        }
    }
    // The width is the tighter limit: 4 to 2 halves the picture, so the height goes from 8 to 4,
    // far below 100, and each result pixel covers a 2 by 2 block.
    const engine::Image half = PictureAlbum::Shrink(picture, 2, 100);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 4);
    EXPECT_EQ(half.Row(0)[0], 0);
    // Four bytes make a pixel, so offset 4 is the red of the second pixel and offset 6 below is
    // its blue.
    EXPECT_EQ(half.Row(0)[4], 200);
    EXPECT_EQ(half.Row(0)[1], 10);
    EXPECT_EQ(half.Row(3)[1], 30);
    EXPECT_EQ(half.Row(0)[2], 5);   // the mean of 0 and 10
    EXPECT_EQ(half.Row(0)[6], 25);  // of 20 and 30
    const engine::Image same = PictureAlbum::Shrink(picture, 100, 100);
    EXPECT_EQ(same.width, 4) << "never enlarged";
    EXPECT_EQ(same.pixels, picture.pixels);
}

}  // namespace
}  // namespace wooltest
