/*
 * Runs image registration, download, storage and loading end to end against a local web server.
 * The fixture points the base address at a route that answers with a small picture and notes what
 * was asked for; a test registers ids, steps frames until a flag changes, and then looks at the
 * image's entry, the files on disk, the stored preferences and the log. Tests that need another
 * answer add a route and either move the base address or give an image its own. Routes that hold
 * their answer let a test look at the state in the middle of a download. Server handlers run
 * beside the test's thread, so what they note is shared under a mutex.
 */
#include "lib/remote/Images.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/application/Application.h"
#include "engine/image/PngCodec.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "lib/platform/objects/SceneObjects.h"
#include "lib/remote/Textures.h"
#include "tests/engine/web/LocalServer.h"
#include "tests/lib/DevLog.h"
#include "tests/support/EngineFixture.h"
#include "ui/widgets/UITexture.h"

namespace {

namespace fs = std::filesystem;
using lib::ImageInfo;
using lib::Images;


// Fills the pixels from the byte index times 7, cut to eight bits (byte 37 gives 259, stored as
// 3), so the picture is not one flat colour. The tests recognise a picture by its size, which is
// why they ask for different widths and heights.
std::string Png(int width, int height) {
    engine::Image image(width, height, engine::PixelFormat::RGBA32);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 7);
    const std::vector<std::uint8_t> bytes = engine::PngCodec::Encode(image);
    return {bytes.begin(), bytes.end()};
}

class ImagesTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The captured group is the part of the path after "/img/", so an id with folders is noted
        // whole, such as "animals/owl.png".
        server_.routes().Get(R"(/img/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // The inner braces let go of the lock before the picture is encoded, so requests
                // running side by side wait for each other only while noting.
                std::lock_guard lock(mutex_);
                requested_.push_back(req.matches[1]);
            }
            res.set_content(Png(40, 20), "image/png");
        });
        server_.Start();
        Images::Init();
        // The id is put straight after the base address, so the address must end in a slash.
        Images::SetBaseURL(server_.Url("/img/"));
    }
    // Gives a copy made under the lock, since a server thread may add to the list at any moment.
    // Only the "/img/" route notes here; a test's own routes leave the list as it was.
    std::vector<std::string> Requested() {
        std::lock_guard lock(mutex_);
        return requested_;
    }
    // The downloaded images' own folder inside the data folder.
    fs::path DataFolder() { return fs::path(engine::Application::persistentDataPath()) / Images::kFolderName; }
    // Taking the lines also empties the log, so a call whose result is dropped serves to start
    // from a clean log.
    std::vector<std::string> LogLines() { return wooltest::TakeDevLogLines(); }
    // Every file below the images' folder.
    std::vector<std::string> StoredFiles() {
        std::vector<std::string> files;
        // Iterating a folder that does not exist would throw; a test in which nothing was stored
        // gets an empty list instead.
        if (!fs::exists(DataFolder())) return files;
        for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), DataFolder()).string());
        }
        // Directory iteration has no promised order, so the list is sorted before it is compared.
        std::sort(files.begin(), files.end());
        return files;
    }

    std::mutex mutex_;
    std::vector<std::string> requested_;
    // Last, so it stops (and its handlers end) before what they write to goes.
    wooltest::LocalServer server_;
};

// Follows one image through its whole life: registering queues it, stepping frames downloads it,
// and the file keeps the folders of its id. LoadImage on a stored image calls back before it
// returns, which is why the texture is checked with no frame in between.
TEST_F(ImagesTest, HelloARegisteredImageIsDownloadedStoredAndLoaded) {
    ImageInfo* owl = Images::Register("animals/owl.png");
    ASSERT_NE(owl, nullptr);
    ASSERT_TRUE(StepUntil([owl] { return owl->isDownloaded(); }));
    // The mark is kept in the preferences under the id, which is how a later run knows that the
    // image is already there.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ImageInfo_isDownloaded_animals/owl.png"), 1);
    EXPECT_EQ(StoredFiles(), std::vector<std::string>{"animals/owl.png"});
    std::shared_ptr<engine::Texture> loaded;
    owl->LoadImage([&loaded](ImageInfo& info) { loaded = info.texture; }, nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 40);
    EXPECT_EQ(loaded->height(), 20);
    Step();
    EXPECT_TRUE(Images::loadQueue().empty());
}

// An id that is also the name of a file the game keeps in the data folder (the latest saved
// picture) is stored in the images' folder: the player's picture stays as it was.
TEST_F(ImagesTest, ADownloadNeverReplacesAFileOfTheDataFolderItself) {
    const fs::path picture = fs::path(engine::Application::persistentDataPath()) / "woolcapscreenshot.png";
    fs::create_directories(picture.parent_path());
    std::ofstream(picture, std::ios::binary) << "the player's picture";
    ImageInfo* image = Images::Register("woolcapscreenshot.png");
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(StepUntil([image] { return image->isDownloaded(); }));
    EXPECT_EQ(StoredFiles(), std::vector<std::string>{"woolcapscreenshot.png"});
    std::ifstream in(picture, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's picture");
}

// Colons and slashes both separate folders, runs of them shrink to one slash and a leading one is
// dropped, so "a:::b.png" becomes "a/b.png" and "//" becomes empty. Registering and looking up
// both go through this, so "photos:cat.png" finds what was registered as "/photos//cat.png".
TEST_F(ImagesTest, IdsAreConformedSoEverySpellingFindsTheSameImage) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a:b.png", "a/b.png"}, {"/a/b.png", "a/b.png"}, {"a//b.png", "a/b.png"}, {"a:::b.png", "a/b.png"}, {"//", ""}};
    for (const auto& [given, conformed] : cases) EXPECT_EQ(Images::Conform(given), conformed) << given;
    ImageInfo* cat = Images::Register("/photos//cat.png", false, "", false, true);
    EXPECT_EQ(Images::GetInfo("photos:cat.png"), cat);
    EXPECT_EQ(Images::Register("photos/cat.png"), nullptr);
    // This call and the one before differ only in the second argument, and together they write one
    // Duplicate line, so that argument decides whether the refusal is logged. Both give null and
    // leave the first entry in place.
    EXPECT_EQ(Images::Register("photos/cat.png", true), nullptr);
    EXPECT_EQ(Images::Register(""), nullptr);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Images.Register: Duplicate ID photos/cat.png",
                                                    "Images.Register: Null ID supplied"}));
}

// The workers are a window over the first three places of the queue, not three slots that must
// come free. The urgent image, put at the front, starts while the first three are still held, so
// four downloads run at once and "4.png" is pushed further back.
TEST_F(ImagesTest, ThreeWorkersStartTheFrontOfTheQueueAndAHighPriorityImageGoesFirst) {
    server_.routes().Get(R"(/held/(.*))", [this](const httplib::Request&, httplib::Response& res) {
        // Keeps every download unfinished until Release, so the flags checked below cannot change
        // between the frames.
        server_.HoldUntilReleased();
        res.set_content(Png(4, 4), "image/png");
    });
    Images::SetBaseURL(server_.Url("/held/"));
    std::vector<ImageInfo*> images;
    for (const char* id : {"1.png", "2.png", "3.png", "4.png"}) images.push_back(Images::Register(id));
    Step();
    const auto downloading = [&images] {
        std::vector<bool> flags;
        for (ImageInfo* image : images) flags.push_back(image->isDownloading);
        return flags;
    };
    EXPECT_EQ(downloading(), (std::vector<bool>{true, true, true, false}));
    images.push_back(Images::Register("urgent.png", false, "", true));
    EXPECT_EQ(Images::loadQueue().front(), images.back());
    Step();
    EXPECT_TRUE(images.back()->isDownloading);  // it took a window place at once
    EXPECT_FALSE(images[3]->isDownloading);
    server_.Release();
    ASSERT_TRUE(StepUntil([&images] { return std::all_of(images.begin(), images.end(), [](ImageInfo* i) { return i->isDownloaded(); }); }));
}

// The stored mark and the file outlive a restart, while the registrations do not: Init, the base
// address and the image are all set up again before the second load.
TEST_F(ImagesTest, AnImageMarkedDownloadedIsNotFetchedAgainInALaterRun) {
    ImageInfo* owl = Images::Register("owl.png");
    ASSERT_TRUE(StepUntil([owl] { return owl->isDownloaded(); }));
    Restart();
    Images::Init();
    Images::SetBaseURL(server_.Url("/img/"));
    ImageInfo* again = Images::Register("owl.png");
    Step(5);
    // The list belongs to the fixture and is not cleared by the restart, so the one entry is the
    // first run's download. The five frames before it give an unwanted second fetch time to show
    // itself.
    EXPECT_EQ(Requested().size(), 1u);
    std::shared_ptr<engine::Texture> loaded;
    again->LoadImage([&loaded](ImageInfo& info) { loaded = info.texture; }, nullptr);
    EXPECT_NE(loaded, nullptr);
}

// Covers the two sources that never enter the download queue, plus a file that is not there. Files
// in the images' folder complete or fail inside LoadImage, while the streaming asset completes in
// a later frame, so it comes last in the results although it was asked for first.
TEST_F(ImagesTest, StreamingAssetsAndPersistentDataNeedNoDownload) {
    WriteResource("streaming/pics/shipped.png", Png(8, 16));
    // An id counts as a streaming asset because it is listed here; the list has to be written
    // before the restart that reads it.
    WriteResource("resources/Version.json", R"({"StreamingAssets": ["pics/shipped.png"]})");
    Restart();  // the services start again on the new runtime folder
    Images::Init();
    Images::SetBaseURL(server_.Url("/img/"));
    fs::create_directories(DataFolder() / "saved");
    std::ofstream(DataFolder() / "saved" / "mine.png", std::ios::binary) << Png(3, 5);

    ImageInfo* shipped = Images::Register("pics/shipped.png");
    ImageInfo* mine = Images::RegisterPersistentData("saved/mine.png");
    // Registering a file that does not exist still gives an entry. The absence shows only when it
    // is loaded, through the error callback.
    ImageInfo* gone = Images::RegisterPersistentData("saved/gone.png");
    EXPECT_TRUE(shipped->isStreamingAsset);
    EXPECT_TRUE(Images::loadQueue().empty());
    std::vector<std::string> results;
    const auto complete = [&results](ImageInfo& info) {
        results.push_back(info.id + " " + std::to_string(info.texture->width()) + "x" + std::to_string(info.texture->height()));
    };
    const auto error = [&results](ImageInfo& info) { results.push_back(info.id + " failed"); };
    shipped->LoadImage(complete, error);
    mine->LoadImage(complete, error);
    gone->LoadImage(complete, error);
    EXPECT_EQ(results, (std::vector<std::string>{"saved/mine.png 3x5", "saved/gone.png failed"}));
    ASSERT_TRUE(StepUntil([&results] { return results.size() == 3; }));  // the streaming asset comes at a later tick
    EXPECT_EQ(results.back(), "pics/shipped.png 8x16");
    EXPECT_FALSE(gone->isDownloaded());
    EXPECT_TRUE(Requested().empty());
}

// The placeholder stays visible until the texture has arrived, then a new object below it takes
// over and the placeholder is switched off. Disposing goes the other way: the object goes, the
// placeholder is back, and with the last argument true the image lets go of its texture as well.
TEST_F(ImagesTest, ReplaceShowsTheImageFittedInThePlaceholderOnceStored) {
    server_.routes().Get("/wait/tall.png", [this](const httplib::Request&, httplib::Response& res) {
        server_.HoldUntilReleased();
        res.set_content(Png(20, 40), "image/png");
    });
    engine::GameObject* holder = engine::GameObject::Create("Placeholder");
    // The replacement has to take over this layer, which is checked below.
    holder->SetLayer(5);
    auto* placeholder = holder->AddComponent<ui::UITexture>();
    placeholder->SetDimensions(100, 100);
    Images::Replace(placeholder, "nobody.png");
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Images.Replace: Image nobody.png not registered"});
    // The third argument is a full address used in place of the base address plus the id, so the
    // id and the address may differ.
    ImageInfo* tall = Images::Register("pics/tall.png", false, server_.Url("/wait/tall.png"));
    Images::Replace(placeholder, "pics/tall.png");
    Step(3);
    EXPECT_TRUE(placeholder->enabled());
    server_.Release();
    ASSERT_TRUE(StepUntil([tall] { return tall->texture != nullptr; }));
    EXPECT_FALSE(placeholder->enabled());
    // The object's name is built from the id with its slash turned into an underscore.
    engine::GameObject* shown = lib::SceneObjects::FindNested(placeholder->gameObject(), "ReplacedImage-pics_tall.png", true);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->layer(), 5);
    auto* image = shown->GetComponent<ui::UITexture>();
    // The picture is scaled by the smaller of the two ratios so that it fits whole: 20 x 40 in 100
    // x 100 gives min(100/20, 100/40) = 2.5, hence 50 x 100.
    EXPECT_EQ(image->width, 50);
    EXPECT_EQ(image->height, 100);
    EXPECT_EQ(image->mainTexture, tall->texture);

    Images::DisposeReplacement(placeholder, "pics/tall.png", true);
    Step();
    EXPECT_EQ(lib::SceneObjects::FindNested(placeholder->gameObject(), "ReplacedImage-pics_tall.png", true), nullptr);
    EXPECT_TRUE(placeholder->enabled());
    EXPECT_EQ(tall->texture, nullptr);
}

// Whatever the server does, the image ends missing with its line and OnError, nothing is
// stored, no part-written file stays behind, and the frames go on.
TEST_F(ImagesTest, HostileDownloadsEndMissingAndStoreNothing) {
    auto& routes = server_.routes();
    routes.Get("/bad/404.png", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    // The body is a good picture, so only the status can be the reason for refusing it.
    routes.Get("/bad/500.png", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content(Png(4, 4), "image/png");
    });
    routes.Get("/bad/garbage.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>not a picture</html>", "image/png");
    });
    // The signature and the header chunk of a PNG take the first 33 bytes, so 60 bytes still tell
    // the size but break off before the picture ends.
    routes.Get("/bad/truncated.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(Png(64, 64).substr(0, 60), "image/png");
    });
    // One byte over the limit, the smallest size that has to be refused.
    routes.Get("/bad/huge.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(ImageInfo::kMaxDownloadBytes + 1, 'w'), "image/png");
    });
    routes.Get("/bad/to-file.png", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
    // The test never releases this one, so only the time limit can end it.
    routes.Get("/bad/stalled.png", [this](const httplib::Request&, httplib::Response& res) {
        server_.HoldUntilReleased();
        res.set_content(Png(4, 4), "image/png");
    });
    // Sends a byte every 50 ms. A limit on the silence between bytes would never run out at 0.5 s,
    // but even the smallest PNG has over 57 bytes, more than 2.8 s in all, so a limit on the whole
    // transfer does.
    routes.Get("/bad/trickle.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("image/png", [](size_t, httplib::DataSink& sink) {
            const std::string png = Png(4, 4);
            for (std::size_t i = 0; i < png.size() && sink.is_writable(); ++i) {
                sink.write(png.data() + i, 1);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            sink.done();
            return true;
        });
    });
    ImageInfo::downloadTimeoutSeconds = 0.5f;
    Images::SetBaseURL(server_.Url("/bad/"));
    // Room for all nine images at once, so the stalled one does not keep the others waiting.
    Images::workers = 10;
    std::vector<ImageInfo*> images;
    int errors = 0;
    for (const char* id : {"404.png", "500.png", "garbage.png", "truncated.png", "huge.png", "to-file.png", "stalled.png",
                           "trickle.png"}) {
        images.push_back(Images::Register(id));
        // Asked for before the download has ended, so the error callback has to be kept and called
        // once when the image goes missing.
        images.back()->LoadImage(nullptr, [&errors](ImageInfo&) { ++errors; });
    }
    images.push_back(Images::Register("refused.png", false, "http://127.0.0.1:1/refused.png"));
    images.back()->LoadImage(nullptr, [&errors](ImageInfo&) { ++errors; });
    ASSERT_TRUE(StepUntil([&images] { return std::all_of(images.begin(), images.end(), [](ImageInfo* i) { return i->isMissing; }); }));
    EXPECT_EQ(errors, static_cast<int>(images.size()));
    EXPECT_TRUE(StoredFiles().empty());
    for (ImageInfo* image : images) EXPECT_FALSE(image->isDownloaded()) << image->id;
    const std::vector<std::string> lines = LogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Images: Cannot decode downloaded file " + server_.Url("/bad/garbage.png")), 1);
    // Seven of the nine fail in transfer. The garbage and truncated pictures arrive as the server
    // sent them and fail only when they are decoded, so they are left out of this count.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Images: Failed to download "); }),
              static_cast<long>(images.size()) - 2);
    Step(5);
    EXPECT_TRUE(Requested().empty());
    EXPECT_TRUE(Images::loadQueue().empty());  // a missing image is not tried again
}

TEST_F(ImagesTest, IdsThatLeadOutOfTheDataFolderAreRefusedWithOneLine) {
    const fs::path outside = fs::path(dataDir()) / "outside";
    fs::create_directories(outside);
    fs::create_directories(DataFolder());
    // An id through this link has no dots in it, so its text looks harmless; where it leads shows
    // only by following the link on disk.
    fs::create_directory_symlink(outside, DataFolder() / "link");
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the zero, so "nul\0byte.png" reaches Register with all 12
    // characters; a plain literal would end at "nul".
    for (const std::string& id : {"../escape.png"s, "a/../../escape.png"s, "a/./b.png"s, "nul\0byte.png"s, "link/escape.png"s}) {
        LogLines();
        EXPECT_EQ(Images::Register(id), nullptr);
        const std::vector<std::string> lines = LogLines();
        ASSERT_EQ(lines.size(), 1u) << id;
        EXPECT_TRUE(lines[0].starts_with("Images.Register: Refused ID ")) << lines[0];
    }
    EXPECT_EQ(Images::RegisterPersistentData("../escape.png"), nullptr);
    Step(10);
    EXPECT_TRUE(Requested().empty());
    EXPECT_TRUE(fs::is_empty(outside));
    // The texture loader refuses such a path by itself, without the image registry in between.
    EXPECT_EQ(lib::Textures::LoadFromPersistentStorage("../escape.png", nullptr), nullptr);
}

}  // namespace
