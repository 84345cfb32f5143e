/*
 * Checks the small text helpers by tables of input and expected output: ordinals, reversing,
 * padding, replacing and the test for email addresses. No state is shared between the tests, so a
 * new case can be added on its own.
 */
#include "lib/platform/text/Strings.h"

#include <gtest/gtest.h>

namespace {

using lib::Strings;

TEST(StringsTest, HelloOrdinals) {
    // The last two digits decide before the last one does: 111 ends in 11 and takes "th", while
    // 101 takes "st". Zero and negative numbers get no ending.
    const std::pair<int, const char*> cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},
                                                 {11, "11th"},   {12, "12th"},   {13, "13th"},   {21, "21st"},
                                                 {22, "22nd"},   {23, "23rd"},   {101, "101st"}, {111, "111th"},
                                                 {112, "112th"}, {0, "0"},       {-3, "-3"}};
    for (const auto& [num, text] : cases) EXPECT_EQ(Strings::Ordinal(num), text);
}

TEST(StringsTest, ReversePadAndSpaces) {
    EXPECT_EQ(Strings::Reverse("wool"), "loow");
    // Characters are reversed, not bytes; the two UTF-8 bytes of ñ must keep their order.
    EXPECT_EQ(Strings::Reverse("añb"), "bña");
    EXPECT_EQ(Strings::Reverse(""), "");
    EXPECT_EQ(Strings::Spaces(3), "   ");
    EXPECT_EQ(Strings::Spaces(-2), "");
    // The name tells where the text goes, so the spaces land on the other side. Text longer than
    // the width is returned whole, never cut.
    EXPECT_EQ(Strings::PadLeftAligned("ab", 4), "ab  ");
    EXPECT_EQ(Strings::PadRightAligned("ab", 4), "  ab");
    EXPECT_EQ(Strings::PadRightAligned("abcdef", 4), "abcdef");
}

TEST(StringsTest, ReplaceAllReplacesEveryOccurrenceOnceFromTheLeft) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    };
    // Inserted text is not searched again, or "a" to "aa" would never end; "aaa" thus becomes six
    // letters. Matches do not overlap, so "aaaa" holds "aa" twice, and an empty search text
    // changes nothing.
    for (const Case& c : {Case{"a-b-c", "-", "+", "a+b+c"}, Case{"aaa", "a", "aa", "aaaaaa"},
                          Case{"{x}{x}", "{x}", "", ""}, Case{"abc", "", "z", "abc"}, Case{"aaaa", "aa", "b", "bb"}}) {
        std::string text = c.text;
        Strings::ReplaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.result) << c.text << " " << c.from;
    }
}

struct EmailCase {
    const char* text;
    bool valid;
};

class EmailTest : public ::testing::TestWithParam<EmailCase> {};

TEST_P(EmailTest, AddressesFollowThePattern) { EXPECT_EQ(Strings::IsValidEmail(GetParam().text), GetParam().valid); }

// Dots may not lead, trail or double up before the @, unless quoted text is used. The domain may
// hold a hyphen inside a label but not at its start, and one letter is too short for its ending.
INSTANTIATE_TEST_SUITE_P(
    Addresses, EmailTest,
    ::testing::Values(EmailCase{"kit@example.com", true}, EmailCase{"Kit.Wool@Example.CO.UK", true},
                      EmailCase{"@example.com", true}, EmailCase{"\"odd name\"@example.com", true},
                      EmailCase{"a+b{c}@ex-ample.org", true}, EmailCase{".kit@example.com", false},
                      EmailCase{"kit..wool@example.com", false}, EmailCase{"kit.@example.com", false},
                      EmailCase{"kit@example.c", false}, EmailCase{"kit@e.com", false}, EmailCase{"", false},
                      EmailCase{"kit example.com", false}, EmailCase{"kit@-example.com", false}));

}  // namespace
