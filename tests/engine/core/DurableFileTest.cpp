#include "engine/core/DurableFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <set>

#include "tests/support/EngineFixture.h"
#include "tests/support/FileSizeLimit.h"

namespace wooltest {
namespace {

namespace fs = std::filesystem;
using engine::DurableFile;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> PartialFiles(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().string().ends_with(DurableFile::kPartSuffix)) found.push_back(entry.path().string());
    }
    return found;
}

TEST(DurableFileTest, HelloReplaceWritesANewFileAndReplacesAnOldOne) {
    TempDir dir;
    const std::string path = (fs::path(dir.path()) / "picture.png").string();
    std::string error;
    ASSERT_TRUE(DurableFile::Replace(path, {1, 2, 3}, error)) << error;
    ASSERT_TRUE(DurableFile::Replace(path, {4, 5}, error)) << error;
    EXPECT_EQ(Read(path), std::string("\x04\x05"));
    EXPECT_TRUE(PartialFiles(dir.path()).empty());
}

// Two pictures under one name (two saves in one second) both stay: the second takes a suffix,
// and so on; a name that is not plain is refused before anything is written.
TEST(DurableFileTest, WriteNewNeverReplacesAFile) {
    TempDir dir;
    const std::string folder = (fs::path(dir.path()) / "album").string();
    std::string error;
    std::vector<std::string> written;
    for (std::uint8_t i = 0; i < 4; ++i) written.push_back(DurableFile::WriteNew(folder, "KLP_1.png", {i, i}, error));
    EXPECT_EQ(written, (std::vector<std::string>{folder + "/KLP_1.png", folder + "/KLP_1 (2).png",
                                                 folder + "/KLP_1 (3).png", folder + "/KLP_1 (4).png"}));
    for (std::uint8_t i = 0; i < 4; ++i) EXPECT_EQ(Read(written[i]), std::string(2, static_cast<char>(i))) << i;
    for (const char* name : {"", ".", "..", "../out.png", "a/b.png"}) {
        error.clear();
        EXPECT_EQ(DurableFile::WriteNew(folder, name, {1}, error), "") << name;
        EXPECT_EQ(error, "not a plain file name: '" + std::string(name) + "'");
    }
    EXPECT_FALSE(fs::exists(fs::path(dir.path()) / "out.png"));
    EXPECT_TRUE(PartialFiles(folder).empty());
}

struct FailureCase {
    const char* what;
    bool fullDisk;  // else: the folder is not a folder
    bool asNew;     // WriteNew, else Replace
};

class DurableFileFailureTest : public ::testing::TestWithParam<FailureCase> {};

// A folder that cannot be written, or a disk that fills up half way: a failure with a reason,
// the earlier picture untouched, no partial file left behind.
TEST_P(DurableFileFailureTest, LeavesTheEarlierPictureAsItWas) {
    TempDir dir;
    const FailureCase& c = GetParam();
    const std::string path = (fs::path(dir.path()) / "picture.png").string();
    std::string error;
    ASSERT_TRUE(DurableFile::Replace(path, {7, 7, 7}, error));
    const std::vector<std::uint8_t> big(64 * 1024, 9);
    const auto write = [&](const std::string& target) {
        if (!c.asNew) return DurableFile::Replace(target, big, error);
        return !DurableFile::WriteNew(fs::path(target).parent_path().string(), fs::path(target).filename().string(), big,
                                      error).empty();
    };
    bool written = true;
    if (c.fullDisk) {
        FileSizeLimit limit(4096);
        written = write(path);
    } else {
        written = write(path + "/inside.png");
    }
    EXPECT_FALSE(written) << c.what;
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(Read(path), std::string("\x07\x07\x07")) << c.what;
    EXPECT_TRUE(PartialFiles(dir.path()).empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Faults, DurableFileFailureTest,
                         ::testing::Values(FailureCase{"a full disk", true, false}, FailureCase{"not a folder", false, false},
                                           FailureCase{"a full disk, new file", true, true},
                                           FailureCase{"not a folder, new file", false, true}));

// Partial files, this build's and those older builds left, go; everything else stays.
TEST(DurableFileTest, RemoveLeftoversTakesOnlyPartialFiles) {
    TempDir dir;
    for (const char* name : {".KLP_1.png.a1b2c3.part", "KLP_2.png.part", "KLP_3.png", "notes.txt", ".part"}) {
        std::ofstream(fs::path(dir.path()) / name) << "x";
    }
    fs::create_directory(fs::path(dir.path()) / "folder.part");
    EXPECT_EQ(DurableFile::RemoveLeftovers(dir.path()), 2);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.path())) left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"KLP_3.png", "notes.txt", ".part", "folder.part"}));
    EXPECT_EQ(DurableFile::RemoveLeftovers(dir.path() + "/missing"), 0);
}

// A picture's bytes that say whether they are whole: their length and seed, then a pattern
// made from the seed.
struct Header {
    std::uint64_t size;
    std::uint64_t seed;  // as wide as the size, so that the header has no padding
};

std::vector<std::uint8_t> Picture(std::uint32_t seed, std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    const Header header{size, seed};
    std::memcpy(bytes.data(), &header, sizeof header);
    for (std::size_t i = sizeof header; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((seed * 31 + i * 7) >> 3);
    return bytes;
}

// Whether the bytes are a whole picture (of that seed, unless any).
bool Whole(const std::string& bytes, std::optional<std::uint32_t> seed = std::nullopt) {
    Header header{};
    if (bytes.size() < sizeof header) return false;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (seed && header.seed != *seed) return false;
    if (header.size != bytes.size()) return false;
    const std::vector<std::uint8_t> expected = Picture(header.seed, header.size);
    return bytes == std::string(expected.begin(), expected.end());
}

// A child process saves pictures as fast as it can, each a new dated file and the fixed latest
// one, and tells the parent each one it finished; it is killed at a varying moment. After every
// kill, the leftovers go as at a start; then no file is partial, empty or cut, and every
// picture the child finished is there, whole.
TEST(DurableFileTest, KilledWhileSavingLeavesOnlyWholePictures) {
    TempDir dir;
    const std::string folder = dir.path();
    constexpr int kRounds = 250;
    constexpr std::size_t kBytes = 96 * 1024;
    int finished = 0;
    int leftovers = 0;
    for (int round = 0; round < kRounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            std::string error;
            for (std::uint32_t i = 0;; ++i) {
                const std::uint32_t seed = static_cast<std::uint32_t>(round) * 100000 + i;
                const std::vector<std::uint8_t> bytes = Picture(seed, kBytes + seed % 4096);
                const std::string written = DurableFile::WriteNew(folder, "KLP_" + std::to_string(seed % 7) + ".png", bytes, error);
                if (!DurableFile::Replace(folder + "/latest.png", bytes, error) || written.empty()) _exit(1);
                const std::string note = std::to_string(seed) + " " + written + "\n";
                if (write(pipeFds[1], note.data(), note.size()) != static_cast<ssize_t>(note.size())) _exit(1);
            }
        }
        close(pipeFds[1]);
        usleep(static_cast<useconds_t>(500 + (round * 997) % 20000));  // 0.5 to 20 ms: before, between and inside saves
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child stopped on its own";
        std::string notes;
        char buffer[4096];
        for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) notes.append(buffer, static_cast<std::size_t>(n));
        close(pipeFds[0]);
        std::istringstream lines(notes);
        std::uint32_t seed = 0;
        std::string path;
        std::map<std::string, std::uint32_t> seedOf;
        while (lines >> seed && std::getline(lines >> std::ws, path)) seedOf[path] = seed;
        finished += static_cast<int>(seedOf.size());

        leftovers += DurableFile::RemoveLeftovers(folder);
        EXPECT_TRUE(PartialFiles(folder).empty()) << "round " << round;
        for (const auto& [picture, pictureSeed] : seedOf) {
            EXPECT_TRUE(Whole(Read(picture), pictureSeed)) << "round " << round << ": " << picture;
        }
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_TRUE(Whole(Read(entry.path().string()))) << "round " << round << ": " << entry.path();
        }
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
    }
    std::cout << "kills: " << kRounds << ", pictures finished before them: " << finished
              << ", partial files left and removed: " << leftovers << "\n";
    EXPECT_GT(leftovers, 0) << "no kill landed inside a write: the test saw nothing";
}

}  // namespace
}  // namespace wooltest
