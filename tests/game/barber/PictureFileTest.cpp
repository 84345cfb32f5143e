#include "game/barber/PictureFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/EngineFixture.h"

namespace wooltest {
namespace {

namespace fs = std::filesystem;
using game::PictureFile;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// While alive, files this process writes cannot grow past `bytes`: a full disk, as writes see it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST(PictureFileTest, HelloWritesANewFileAndReplacesAnOldOne) {
    TempDir dir;
    const std::string path = (fs::path(dir.path()) / "picture.png").string();
    std::string error;
    ASSERT_TRUE(PictureFile::Write(path, {1, 2, 3}, error)) << error;
    ASSERT_TRUE(PictureFile::Write(path, {4, 5}, error)) << error;
    EXPECT_EQ(Read(path), std::string("\x04\x05"));
    EXPECT_FALSE(fs::exists(path + PictureFile::kPartSuffix));
}

struct FailureCase {
    const char* what;
    bool fullDisk;     // else: the folder is not a folder
};

class PictureFileFailureTest : public ::testing::TestWithParam<FailureCase> {};

// A folder that cannot be written, or a disk that fills up half way: false with a reason, the
// earlier picture untouched, no partial file left behind.
TEST_P(PictureFileFailureTest, LeavesTheEarlierPictureAsItWas) {
    TempDir dir;
    std::string path = (fs::path(dir.path()) / "picture.png").string();
    std::string error;
    ASSERT_TRUE(PictureFile::Write(path, {7, 7, 7}, error));
    const std::vector<std::uint8_t> big(64 * 1024, 9);
    bool written = true;
    if (GetParam().fullDisk) {
        FileSizeLimit limit(4096);
        written = PictureFile::Write(path, big, error);
    } else {
        written = PictureFile::Write(path + "/inside.png", big, error);
    }
    EXPECT_FALSE(written) << GetParam().what;
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(Read(path), std::string("\x07\x07\x07")) << GetParam().what;
    EXPECT_FALSE(fs::exists(path + PictureFile::kPartSuffix)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Faults, PictureFileFailureTest,
                         ::testing::Values(FailureCase{"a full disk", true}, FailureCase{"not a folder", false}));

}  // namespace
}  // namespace wooltest
