/*
 * Checks that a grooming written to bytes or to disk comes back the same, and that bytes which are
 * not a sound record are refused with a reason. Sample builds one grooming that the other tests
 * share, and ExpectSame compares two of them field by field. The first tests work in memory with
 * Encode and Decode; the last one goes through Save and Load in the fixture's data folder. The
 * damage cases poke at fixed byte positions, so they depend on the layout of the format and must
 * change along with it.
 */
#include "game/tools/GroomingRecordFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "game/tools/ToolManager.h"
#include "tests/support/EngineFixture.h"

namespace wooltest {
namespace {

namespace fs = std::filesystem;
using game::GroomingRecord;
using game::GroomingRecordFile;

// A grooming of every kind of step: a dyed stroke with a follicle regrown, a wash, a dressing.
GroomingRecordFile::Grooming Sample() {
    // The fields get values that differ from one another, so that two of them swapped in the file
    // would show up in the comparison.
    GroomingRecordFile::Grooming grooming;
    grooming.style = 3;
    grooming.screenWidth = 540;
    grooming.screenHeight = 960;
    grooming.frame = {36.0f, 192.0f, 468.0f, 624.0f};
    grooming.resetRandom.seed(1234);
    // Moves the generator on from its seed, so a file that kept just the seed would not bring back
    // this state.
    grooming.resetRandom.discard(17);
    GroomingRecord& record = grooming.record;
    record.Restart(5);
    record.BeginStroke(game::ToolManager::ET_COLOUR, {0.2f, 0.4f, 0.6f, 1.0f}, 2, {10.0f, -20.0f, 30.0f});
    record.AddFrame({0.5f, 1.0f, -0.25f});
    record.AddTouch(12, 3, {0.1f, -0.2f, 0.0f});
    record.AddFrame({0.6f, 1.1f, -0.25f});
    // The second touch is on the follicle and not on one of its tufts, so the marker value has to
    // survive the file as well as ordinary tuft numbers.
    record.AddTouch(40, GroomingRecord::Touch::kFollicleItself, {});
    record.EndStroke();
    // The poses in this sample have three, two, one and three numbers, so the file cannot assume
    // one fixed length for them.
    record.AddWash({1.0f, 2.0f});
    record.AddDress({3.0f}, {{4, {0.1f, 0.9f, -0.3f}, 25.0f, 1.5f}, {0, {-0.5f, 0.2f, -0.3f}, 0.0f, 1.0f}});
    grooming.poseAfter = {7.0f, 8.0f, 9.0f};
    return grooming;
}

// Floats are compared exactly and not within a margin, because the file must keep their bits. The
// sizes are asserted before each loop, as the index runs over the first grooming and would read
// past the end of a shorter second one.
void ExpectSame(const GroomingRecordFile::Grooming& a, const GroomingRecordFile::Grooming& b) {
    EXPECT_EQ(a.style, b.style);
    EXPECT_EQ(a.screenWidth, b.screenWidth);
    EXPECT_EQ(a.screenHeight, b.screenHeight);
    EXPECT_EQ(a.frame.x, b.frame.x);
    EXPECT_EQ(a.frame.y, b.frame.y);
    EXPECT_EQ(a.frame.width, b.frame.width);
    EXPECT_EQ(a.frame.height, b.frame.height);
    // Compares the whole internal state of the generator, not just its next number.
    EXPECT_EQ(a.resetRandom, b.resetRandom);
    EXPECT_EQ(a.record.Head(), b.record.Head());
    EXPECT_EQ(a.poseAfter, b.poseAfter);
    ASSERT_EQ(a.record.Strokes().size(), b.record.Strokes().size());
    for (std::size_t i = 0; i < a.record.Strokes().size(); ++i) {
        const GroomingRecord::Stroke& x = a.record.Strokes()[i];
        const GroomingRecord::Stroke& y = b.record.Strokes()[i];
        EXPECT_EQ(x.kind, y.kind) << i;
        EXPECT_EQ(x.tool, y.tool) << i;
        EXPECT_EQ(x.dye, y.dye) << i;
        EXPECT_EQ(x.pattern, y.pattern) << i;
        EXPECT_EQ(x.path, y.path) << i;
        EXPECT_EQ(x.poseBefore, y.poseBefore) << i;
        EXPECT_EQ(x.pieces, y.pieces) << i;
        ASSERT_EQ(x.touches.size(), y.touches.size()) << i;
        for (std::size_t t = 0; t < x.touches.size(); ++t) {
            EXPECT_EQ(x.touches[t].frame, y.touches[t].frame);
            EXPECT_EQ(x.touches[t].folicle, y.touches[t].folicle);
            EXPECT_EQ(x.touches[t].tuft, y.touches[t].tuft);
            EXPECT_EQ(x.touches[t].direction, y.touches[t].direction);
        }
    }
}

TEST(GroomingRecordFileTest, HelloAGroomingComesBackAsItWasKept) {
    const GroomingRecordFile::Grooming kept = Sample();
    std::string error;
    const auto back = GroomingRecordFile::Decode(GroomingRecordFile::Encode(kept), error);
    ASSERT_TRUE(back.has_value()) << error;
    ExpectSame(kept, *back);
    // The kept random state goes on drawing the same numbers.
    std::mt19937 a = kept.resetRandom, b = back->resetRandom;
    EXPECT_EQ(a(), b());
}

TEST(GroomingRecordFileTest, TheRecordSitsBesideItsPicture) {
    // The extension alone is replaced; the spaces and the bracketed number in the name stay as
    // they are.
    EXPECT_EQ(GroomingRecordFile::PathFor("/data/KLP_2027-01-03_10-00-00 (2).png"), "/data/KLP_2027-01-03_10-00-00 (2).groom");
}

// Every way bytes can be wrong is refused with a reason, never read past their end.
TEST(GroomingRecordFileTest, DamagedBytesAreRefused) {
    const std::vector<std::uint8_t> good = GroomingRecordFile::Encode(Sample());
    std::string error;
    // Cut short anywhere.
    for (std::size_t length = 0; length < good.size(); ++length) {
        const std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(GroomingRecordFile::Decode(cut, error).has_value()) << "cut at " << length;
    }
    // The sum is 44: eight bytes of opening mark, the version at byte 8, and the fixed fields
    // after it, ending with 16 bytes for the frame's four floats.
    constexpr std::size_t kRandomAt = 8 + 4 + 4 + 4 + 8 + 16;  // the random state's text follows the header
    // The text is stored as a four byte length and then its characters. With a length of n, the
    // characters start at byte 48 and the stroke count at 48 + n. The length has to be read from
    // the good bytes because it varies with the state's numbers.
    const std::size_t strokesAt = kRandomAt + 4 + [&] {          // and the stroke count follows it
        std::uint32_t n = 0;
        std::memcpy(&n, good.data() + kRandomAt, 4);
        return n;
    }();
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
    };
    // The first step begins four bytes after the stroke count, with its kind in the first byte and
    // its tool in the second. Filling the count with 0xff claims 4294967295 strokes, far more than
    // the bytes that follow could hold.
    const Case cases[] = {
        {"another kind of file", [](auto& b) { b[0] = 'X'; }},
        {"a later version", [](auto& b) { b[8] = 99; }},
        {"a count far past the end", [&](auto& b) { std::memset(b.data() + strokesAt, 0xff, 4); }},
        {"a tool that does not exist", [&](auto& b) { b[strokesAt + 4 + 1] = 77; }},
        {"a kind of step that does not exist", [&](auto& b) { b[strokesAt + 4] = 9; }},
        {"a place that is not a number", [&](auto& b) {
             const float nan = std::numeric_limits<float>::quiet_NaN();
             std::memcpy(b.data() + b.size() - 4, &nan, 4);
         }},
        {"bytes after the end", [](auto& b) { b.push_back(0); }},
        {"a random state that is not one", [&](auto& b) { b[kRandomAt + 4] = 'z'; }},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh copy, so the refusal is due to that one change.
        std::vector<std::uint8_t> bytes = good;
        c.spoil(bytes);
        // Without this a reason left over from the case before would satisfy the check that one
        // was given.
        error.clear();
        EXPECT_FALSE(GroomingRecordFile::Decode(bytes, error).has_value()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

class GroomingRecordFileDiskTest : public EngineFixture {
protected:
    std::string Picture(const std::string& name) const { return (fs::path(dataDir()) / name).string(); }
};

TEST_F(GroomingRecordFileDiskTest, ASavedGroomingLoadsAgainAndAMissingDamagedOrHugeOneIsRefused) {
    std::string error;
    const std::string picture = Picture("KLP_a.png");
    // Save and Load both take the picture's path and work out the record's path from it; the
    // picture itself does not have to exist.
    ASSERT_TRUE(GroomingRecordFile::Save(picture, Sample(), error)) << error;
    const auto back = GroomingRecordFile::Load(picture, error);
    ASSERT_TRUE(back.has_value()) << error;
    ExpectSame(Sample(), *back);

    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* reason;
    };
    // Each function gets the path of the record, not of the picture, and puts there what Load
    // should refuse. The damaged one has the right opening mark and then ends after a single byte.
    const Case cases[] = {
        {"missing", [](const std::string&) {}, "No such file"},
        {"damaged", [](const std::string& p) { std::ofstream(p, std::ios::binary) << "WOOLGROM\x01"; }, "damaged"},
        {"huge", [](const std::string& p) {
             std::ofstream(p, std::ios::binary) << "WOOLGROM";
             // One byte over the limit and behind a correct opening mark, so it is the size that
             // gets it refused.
             fs::resize_file(p, GroomingRecordFile::kMaxBytes + 1);  // sparse: nothing is written
         }, "too big"},
        {"a folder", [](const std::string& p) { fs::create_directories(p); }, ""},
    };
    for (const Case& c : cases) {
        // The case's own name goes into the path, giving for example KLP_huge.png and its record
        // KLP_huge.groom, so no case finds a file left by another.
        const std::string other = Picture(std::string("KLP_") + c.what + ".png");
        c.make(GroomingRecordFile::PathFor(other));
        error.clear();
        EXPECT_FALSE(GroomingRecordFile::Load(other, error).has_value()) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(fs::path(GroomingRecordFile::PathFor(other)).filename().string()), std::string::npos)
            << c.what << ": the line names the file";
    }
}

}  // namespace
}  // namespace wooltest
