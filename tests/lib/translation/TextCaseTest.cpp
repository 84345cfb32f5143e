/*
 * Checks upper- and lower-casing of UTF-8 text in several scripts, and that whatever has no simple
 * counterpart passes through unchanged.
 */
#include "lib/translation/TextCase.h"

#include <gtest/gtest.h>

namespace {

using lib::TextCase;

TEST(TextCaseTest, HelloLatinGreekAndCyrillicChangeCaseBothWays) {
    struct Case {
        const char* lower;
        const char* upper;
    };
    // The accented ά is expected to stay the same in both directions.
    for (const Case& c : {Case{"wool", "WOOL"}, Case{"déjà vu ÿ", "DÉJÀ VU Ÿ"}, Case{"łódź ňő", "ŁÓDŹ ŇŐ"},
                          Case{"привет ёжик", "ПРИВЕТ ЁЖИК"}, Case{"ελληνικά", "ΕΛΛΗΝΙΚά"}, Case{"1-2 ?", "1-2 ?"}}) {
        EXPECT_EQ(TextCase::Upper(c.lower), c.upper) << c.lower;
        EXPECT_EQ(TextCase::Lower(c.upper), c.lower) << c.upper;
    }
}

TEST(TextCaseTest, CharactersWithoutASingleCaseFormAndBrokenBytesStay) {
    EXPECT_EQ(TextCase::Upper("ß"), "ß");
    EXPECT_EQ(TextCase::Upper("σς"), "ΣΣ");
    // Both σ and the word-final ς become Σ, so lowering cannot bring ς back.
    EXPECT_EQ(TextCase::Lower("ΣΣ"), "σσ");
    // The lone byte 0xE9 is not valid UTF-8; it is copied as it is and the letters around it still
    // change.
    EXPECT_EQ(TextCase::Upper("caf\xE9!"), "CAF\xE9!");
    EXPECT_EQ(TextCase::Upper("\xD0"), "\xD0");
    EXPECT_EQ(TextCase::Lower("\xF0\x9F\x90\x91"), "\xF0\x9F\x90\x91");
}

}  // namespace
