/*
 * Copies real folder trees below the fixture's data directory and reads the results back from
 * disk. Missing folders are checked through the messages on the developer panel, which number
 * themselves from 0000, so the order of the calls is part of the expected text.
 */
#include "lib/platform/files/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using lib::Files;

class FilesTest : public wooltest::EngineFixture {
protected:
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        // A file that could not be opened reads as empty text, so a copy that never arrived shows
        // up in the comparison.
        text << in.rdbuf();
        return text.str();
    }
    fs::path Dir(const char* name) const { return fs::path(dataDir()) / name; }
};

TEST_F(FilesTest, HelloContentsAreCopiedRecursivelyOverwritingFiles) {
    Write(Dir("from") / "a.txt", "new");
    Write(Dir("from") / "sub" / "deeper" / "b.txt", "b");
    Write(Dir("to") / "a.txt", "old");
    Files::CopyContents(Dir("from").string(), Dir("to").string());
    EXPECT_EQ(Read(Dir("to") / "a.txt"), "new");
    EXPECT_EQ(Read(Dir("to") / "sub" / "deeper" / "b.txt"), "b");
}

TEST_F(FilesTest, MissingFoldersAreReportedSourceFirst) {
    // Both folders are missing here, yet one message is expected: the source is checked first and
    // ends the call. The destination is reported once the source exists, and it is not created.
    Files::CopyContents(Dir("nowhere").string(), Dir("neither").string());
    fs::create_directories(Dir("from"));
    Files::CopyContents(Dir("from").string(), Dir("neither").string());
    EXPECT_EQ(lib::DevPanel::component()->messages,
              "0000 Files.CopyContents: Source does not exist: " + Dir("nowhere").string() +
                  "\n0001 Files.CopyContents: Destination does not exist: " + Dir("neither").string() + "\n");
    EXPECT_FALSE(fs::exists(Dir("neither")));
}

}  // namespace
