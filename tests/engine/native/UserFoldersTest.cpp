/*
 * Checks how the pictures folder is chosen: an explicit override first, then the desktop's
 * settings file, then "Pictures" in the home folder. PicturesFrom takes all three as arguments, so
 * the user's real settings play no part.
 */
#include "engine/native/UserFolders.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/EngineFixture.h"

namespace {

using engine::UserFolders;

TEST(UserFoldersTest, HelloPicturesLiveInTheHomeFolder) {
    EXPECT_EQ(UserFolders::PicturesFrom("", "/no/such/file", "/home/ann"), "/home/ann/Pictures");
}

TEST(UserFoldersTest, TheDesktopsSettingsAreReadInOrder) {
    wooltest::TempDir dir;
    const std::string file = dir.path() + "/user-dirs.dirs";
    std::ofstream(file) << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                        << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // $HOME is replaced by the home folder passed in, giving /home/ann/Bilder.
    EXPECT_EQ(UserFolders::PicturesFrom("", file, "/home/ann"), "/home/ann/Bilder");
    EXPECT_EQ(UserFolders::PicturesFrom("/srv/photos", file, "/home/ann"), "/srv/photos");

    // Opening the stream empties the file and the end of the statement closes it, so the next read
    // sees just this line.
    std::ofstream(file) << "XDG_PICTURES_DIR=\"/mnt/pics\"\n";
    EXPECT_EQ(UserFolders::PicturesFrom("", file, "/home/ann"), "/mnt/pics");
    std::ofstream(file) << "XDG_PICTURES_DIR=relative\n";  // not a form the file allows
    EXPECT_EQ(UserFolders::PicturesFrom("", file, "/home/ann"), "/home/ann/Pictures");
}

}  // namespace
