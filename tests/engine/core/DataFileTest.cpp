#include "engine/core/DataFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::DataFile;

std::string Nested(int depth, const std::string& inside = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inside + std::string(static_cast<std::size_t>(depth), ']');
}

// The nesting is measured over the raw text: brackets in strings and comments do not count,
// an escaped quote does not end a string, and the bound is exact.
TEST(DataFileTest, NestingIsCountedOutsideStringsAndComments) {
    const struct {
        std::string text;
        int bound;
        bool within;
    } cases[] = {
        {Nested(3), 3, true},
        {Nested(4), 3, false},
        {R"([{"a": [1]}, {"b": {}}])", 3, true},
        {R"({"a": {"b": {"c": {}}}})", 3, false},
        {R"(["[[[[", "{{{{"])", 1, true},
        {R"(["a \" [[[[ \\", "]"])", 1, true},
        {R"(["\\"] [[[)", 2, false},  // the escaped backslash ends the string: the brackets after it count
        {"[ // [[[[\n 1]", 1, true},
        {"[ /* [[[[ */ 1]", 1, true},
        {"[ /* [[[[ ", 1, true},     // never closed: the parse refuses it
        {"]]]][[", 2, true},         // unpaired closers do not lower the count below nothing
        {"\"[[[[", 1, true},         // an open string hides the rest
        {"[\"\\", 1, true},          // a backslash as the last character
    };
    for (const auto& c : cases) EXPECT_EQ(DataFile::NestsWithin(c.text, c.bound), c.within) << c.text;
}

// The bound holds for the parse, and whatever lies within it reads whole; text that is not
// JSON says so even when shallow.
TEST(DataFileTest, ParseKeepsTheNestingBound) {
    std::string error;
    EXPECT_FALSE(DataFile::ParseJson(Nested(DataFile::MaxJsonDepth + 1), &error));
    EXPECT_EQ(error, "nested deeper than 512 levels");
    EXPECT_FALSE(DataFile::ParseJson(Nested(1'000'000), &error));
    EXPECT_EQ(error, "nested deeper than 512 levels");
    const auto deepest = DataFile::ParseJson(Nested(DataFile::MaxJsonDepth, "7"), &error);
    ASSERT_TRUE(deepest);
    const nlohmann::json* inner = &*deepest;
    for (int i = 0; i < DataFile::MaxJsonDepth; ++i) inner = &inner->at(0);
    EXPECT_EQ(*inner, 7);
    EXPECT_FALSE(DataFile::ParseJson("[1, 2", &error));
    EXPECT_EQ(error, "not valid JSON");
    EXPECT_TRUE(DataFile::ParseJson("// a note\n{\"a\": [1, \"]]\"] /* more */}"));
}

// Long lists of siblings read in time growing with their length: the 2 MiB lists below took
// minutes when every closing bracket walked its parent again, and take a moment now.
TEST(DataFileTest, LongListsOfSiblingsRead) {
    std::string objects = "[";
    while (objects.size() < (std::size_t{2} << 20)) objects += "{},";
    objects += "{}]";
    const auto list = DataFile::ParseJson(objects);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), (objects.size() - 1) / 3);
    std::string keys = "{";
    for (int i = 0; i < 100'000; ++i) keys += "\"k" + std::to_string(i) + "\": 1,";
    keys += "\"last\": 2}";
    const auto map = DataFile::ParseJson(keys);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->size(), 100'001u);
}

}  // namespace
