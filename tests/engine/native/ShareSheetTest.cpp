/*
 * Checks that sharing writes the text and the picture to the user's pictures folder, hands the
 * picture to a desktop opener, and reports how that ended. The fixture points the pictures folder
 * at a temporary directory and puts a small shell script in the opener's place. A test sets the
 * opener first, fills a ShareSheet, steps the engine until the sheet's callback has run, and then
 * looks at the files left on disk.
 */
#include "engine/native/ShareSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/application/Application.h"
#include "engine/image/ImageFile.h"
#include "engine/native/ChildProcesses.h"
#include "engine/native/DesktopOpener.h"
#include "engine/native/UserFolders.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::ShareResult;
using engine::ShareSheet;

class ShareSheetTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::UserFolders::SetPicturesOverride(dir_.path() + "/Pictures");
        // The layout the tests expect below the pictures folder: the product's name, then Shared.
        folder_ = dir_.path() + "/Pictures/" + engine::Application::productName() + "/Shared";
    }

    // An opener that notes the file it was given and ends with `exitStatus`.
    void UseOpener(int exitStatus) {
        const std::string program = dir_.path() + "/opener";
        // The unnamed stream closes at the end of this statement, so the script is complete on
        // disk before it is run.
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" << dir_.path() << "/opened'\nexit "
                               << exitStatus << "\n";
        // Without the execute permission the script could not be started.
        fs::permissions(program, fs::perms::owner_all);
        engine::DesktopOpener::SetProgram(program);
    }

    // The result arrives through a callback while the engine steps, so this keeps stepping until
    // the callback has run. Unknown remains if the sheet does not close.
    ShareResult ShareAndWait(ShareSheet& sheet) {
        ShareResult result = ShareResult::Unknown;
        bool closed = false;
        sheet.Show([&](ShareResult r) {
            result = r;
            closed = true;
        });
        EXPECT_TRUE(StepUntil([&closed] { return closed; })) << "the sheet never closed";
        return result;
    }

    // A file that cannot be opened reads as an empty string.
    std::string Read(const std::string& path) const {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    wooltest::TempDir dir_;
    std::string folder_;
    engine::Texture picture_{8, 6};
};

TEST_F(ShareSheetTest, HelloWritesTheTextAndPictureAndOpensThePicture) {
    UseOpener(0);
    ShareSheet sheet;
    sheet.SetText("Check out my new style!");
    sheet.AddImage(picture_);
    EXPECT_EQ(ShareAndWait(sheet), ShareResult::Done);
    EXPECT_EQ(Read(folder_ + "/Shared picture.txt"), "Check out my new style!");
    const auto image = engine::ImageFile::Load(folder_ + "/Shared picture.jpg");
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 8);
    EXPECT_EQ(Read(dir_.path() + "/opened"), folder_ + "/Shared picture.jpg\n");
}

TEST_F(ShareSheetTest, ASecondShareKeepsTheFirst) {
    UseOpener(0);
    for (int i = 0; i < 2; ++i) {
        ShareSheet sheet;
        sheet.SetText("share " + std::to_string(i));
        sheet.AddImage(picture_);
        EXPECT_EQ(ShareAndWait(sheet), ShareResult::Done);
    }
    EXPECT_EQ(Read(folder_ + "/Shared picture.txt"), "share 0");
    // The taken name gets a number, and the text and the picture of one share carry the same one.
    EXPECT_EQ(Read(folder_ + "/Shared picture (2).txt"), "share 1");
    EXPECT_TRUE(fs::exists(folder_ + "/Shared picture (2).jpg"));
}

TEST_F(ShareSheetTest, AFailingOpenerOrFolderCancels) {
    UseOpener(3);
    ShareSheet sheet;
    sheet.AddImage(picture_);
    EXPECT_EQ(ShareAndWait(sheet), ShareResult::Cancelled);

    // Directories cannot be created under /proc. The opener still exits with 3 here, so the
    // console line is what ties this cancel to the folder.
    engine::UserFolders::SetPicturesOverride("/proc/no-pictures-here");
    ShareSheet unwritable;
    unwritable.AddImage(picture_);
    EXPECT_EQ(ShareAndWait(unwritable), ShareResult::Cancelled);
    EXPECT_TRUE(console_.Contains("ShareSheet: cannot write /proc/no-pictures-here"));
}

TEST_F(ShareSheetTest, WithoutAPictureOnlyTheTextIsShared) {
    UseOpener(0);
    ShareSheet sheet;
    sheet.SetText("just words");
    EXPECT_FALSE(sheet.hasImage());
    EXPECT_EQ(ShareAndWait(sheet), ShareResult::Done);
    EXPECT_EQ(Read(folder_ + "/Shared picture.txt"), "just words");
    // The opener creates this file when it runs, so its absence shows that nothing was opened.
    EXPECT_FALSE(fs::exists(dir_.path() + "/opened"));
    EXPECT_EQ(ShareSheet::ResultName(ShareResult::Cancelled), "Cancelled");
}

}  // namespace
