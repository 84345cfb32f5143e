#include "lib/remote/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lib::JsonReader;

std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

// Sixty-four arrays inside one another read; one more, or a million, are refused with the
// reason, as is text that is not JSON; brackets inside strings are text.
TEST(JsonReaderTest, TheNestingBoundIsExactAndStringsDoNotCount) {
    std::string error;
    EXPECT_TRUE(JsonReader::Parse(Nested(JsonReader::kMaxDepth), &error)) << error;
    for (const int depth : {JsonReader::kMaxDepth + 1, 1'000'000}) {
        error.clear();
        EXPECT_FALSE(JsonReader::Parse(Nested(depth), &error)) << depth;
        EXPECT_EQ(error, "nested more than 64 levels deep") << depth;
    }
    const auto text = JsonReader::Parse(R"({"title": "[[[[{{{{ \" ]]"})", &error);
    ASSERT_TRUE(text) << error;
    EXPECT_EQ((*text)["title"], "[[[[{{{{ \" ]]");
    error.clear();
    EXPECT_FALSE(JsonReader::Parse("// no comments in a web answer\n{}", &error));
    EXPECT_TRUE(error.starts_with("[json.exception.parse_error")) << error;
}

// A 2 MiB answer of empty objects reads in a moment; it took minutes when every closing
// bracket walked its parent again.
TEST(JsonReaderTest, ALongListOfSiblingsReads) {
    std::string objects = "[";
    while (objects.size() < (std::size_t{2} << 20)) objects += "{},";
    objects += "{}]";
    const auto list = JsonReader::Parse(objects);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), (objects.size() - 1) / 3);
}

}  // namespace
