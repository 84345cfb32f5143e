/*
 * Checks the piano note table from both sides: names to frequencies, and key numbers 1 to 88 to
 * frequencies. Input outside the keyboard gives 0, not an error.
 */
#include "lib/sounds/NoteTable.h"

#include <gtest/gtest.h>

namespace {

using lib::NoteTable;

TEST(NoteTableTest, HelloTheTableHoldsEveryKeyAndBothNamesOfTheBlackOnes) {
    EXPECT_EQ(NoteTable::NameCount(), NoteTable::kNames);
    for (const char* name : {"a0", "bf7", "c1", "c8", "cs1", "df7", "gs7", "af1", "b0", "ef1"}) {
        EXPECT_GT(NoteTable::Hz(name), 0.0f) << name;
    }
    // Below A0, above C8, and letters or accidentals that are not notes.
    for (const char* name : {"gs0", "af0", "c0", "cs8", "d8", "a8", "h1", "cb4", "a", "", "a44", "as"}) {
        EXPECT_EQ(NoteTable::Hz(name), 0.0f) << name;
    }
}

TEST(NoteTableTest, KeysAreEqualTemperedFromConcertAAndRoundedToSixDigits) {
    // Key n has the frequency 440 * 2^((n - 49) / 12), so key 1 is four octaves down: 440 / 16 =
    // 27.5.
    EXPECT_FLOAT_EQ(NoteTable::KeyHz(49), 440.0f);
    EXPECT_FLOAT_EQ(NoteTable::KeyHz(1), 27.5f);
    EXPECT_FLOAT_EQ(NoteTable::KeyHz(88), 4186.01f);
    EXPECT_FLOAT_EQ(NoteTable::KeyHz(40), 261.626f);  // middle C
    EXPECT_EQ(NoteTable::KeyHz(0), 0.0f);
    EXPECT_EQ(NoteTable::KeyHz(89), 0.0f);
    EXPECT_FLOAT_EQ(NoteTable::Hz("Fs4"), NoteTable::Hz("gf4"));
}

}  // namespace
