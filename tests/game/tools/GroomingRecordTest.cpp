/*
 * Drives a grooming record by hand, with no scene or wool, and checks which strokes it keeps and
 * what a kept stroke holds. A stroke is opened, fed frames and touches, then closed by an explicit
 * end, a new stroke or a wash. The table test runs short call sequences on a fresh record and
 * compares the number of steps left, and the last test follows what undo reports.
 */
#include "game/tools/GroomingRecord.h"

#include <gtest/gtest.h>

namespace wooltest {
namespace {

using game::GroomingRecord;

constexpr engine::Color kRed{1, 0, 0, 1};

TEST(GroomingRecordTest, HelloAStrokeKeepsItsToolDyePathAndTouches) {
    GroomingRecord record;
    record.Restart(7);
    record.BeginStroke(5, kRed, 2, {1.0f, 2.0f});
    record.AddFrame({0, 0, 0});
    // A touch is stamped with the index of the latest frame added: this one follows the first
    // frame and gets 0, the next follows the second frame and gets 1.
    record.AddTouch(3, 1, {0.1f, 0, 0});
    record.AddFrame({0.1f, 0, 0});
    record.AddTouch(4, GroomingRecord::Touch::kFollicleItself, {});
    record.EndStroke();
    ASSERT_EQ(record.Strokes().size(), 1u);
    const GroomingRecord::Stroke& stroke = record.Strokes()[0];
    EXPECT_EQ(stroke.tool, 5);
    EXPECT_EQ(stroke.dye, kRed);
    EXPECT_EQ(stroke.pattern, 2);
    EXPECT_EQ(stroke.path.size(), 2u);
    EXPECT_EQ(stroke.poseBefore, (std::vector<float>{1.0f, 2.0f}));
    ASSERT_EQ(stroke.touches.size(), 2u);
    EXPECT_EQ(stroke.touches[0].frame, 0u);
    EXPECT_EQ(stroke.touches[0].folicle, 3u);
    EXPECT_EQ(stroke.touches[0].tuft, 1);
    EXPECT_EQ(stroke.touches[1].frame, 1u) << "the frame the touch came in";
    EXPECT_EQ(stroke.touches[1].tuft, GroomingRecord::Touch::kFollicleItself);
    EXPECT_EQ(record.Frames(), 2u);
    EXPECT_EQ(record.Head(), 7);
}

// Each case is a small grooming; the record must hold exactly the strokes that changed the wool.
TEST(GroomingRecordTest, OnlyStrokesThatChangedSomethingAreSteps) {
    // The count is taken right after `groom` returns, so a stroke left open counts once it has a
    // touch: the second case leaves its second stroke open and still expects 2.
    struct Case {
        const char* what;
        void (*groom)(GroomingRecord&);
        std::size_t strokes;
    };
    const Case cases[] = {
        {"a stroke that touched nothing",
         [](GroomingRecord& r) {
             r.BeginStroke(0, kRed, 0, {});
             r.AddFrame({});
             r.EndStroke();
         },
         0},
        {"a new stroke ends the open one",
         [](GroomingRecord& r) {
             r.BeginStroke(0, kRed, 0, {});
             r.AddTouch(0, 0, {});
             r.BeginStroke(1, kRed, 0, {});
             r.AddTouch(0, 1, {});
         },
         2},
        {"touches and frames with no stroke open are not kept",
         [](GroomingRecord& r) {
             r.AddFrame({});
             r.AddTouch(0, 0, {});
         },
         0},
        {"a wash is a step of its own and ends the open stroke",
         [](GroomingRecord& r) {
             r.BeginStroke(0, kRed, 0, {});
             r.AddTouch(0, 0, {});
             r.AddWash({});
         },
         2},
        {"an empty open stroke goes with the wash",
         [](GroomingRecord& r) {
             r.BeginStroke(0, kRed, 0, {});
             // The open stroke has no touch, so it is dropped instead of closed and the wash is
             // the sole step, where the case above ends with 2.
             r.AddWash({});
         },
         1},
        {"undo takes back the open stroke first",
         [](GroomingRecord& r) {
             r.BeginStroke(0, kRed, 0, {});
             r.AddTouch(0, 0, {});
             r.EndStroke();
             r.BeginStroke(2, kRed, 0, {});
             r.AddTouch(0, 0, {});
             r.DropLast();
         },
         1},
        {"starting again forgets everything",
         [](GroomingRecord& r) {
             r.BeginStroke(0, kRed, 0, {});
             r.AddTouch(0, 0, {});
             r.Restart(1);
         },
         0},
    };
    for (const Case& c : cases) {
        GroomingRecord record;
        c.groom(record);
        EXPECT_EQ(record.Strokes().size(), c.strokes) << c.what;
        // Holds for the cases that end with a stroke still open: that stroke must already be in
        // the list.
        EXPECT_FALSE(record.StrokeOpen() && record.Strokes().empty()) << c.what;
    }
}

TEST(GroomingRecordTest, UndoWithNothingToTakeBackSaysSo) {
    GroomingRecord record;
    EXPECT_FALSE(record.DropLast());
    record.BeginStroke(0, kRed, 0, {});
    EXPECT_FALSE(record.DropLast()) << "the open stroke changed nothing";
    // The wash gives undo one real step, so the next call succeeds and the one after it finds
    // nothing again.
    record.AddWash({});
    EXPECT_TRUE(record.DropLast());
    EXPECT_FALSE(record.DropLast());
}

}  // namespace
}  // namespace wooltest
