/*
 * Pins down the grammar of translation files by parsing short texts and comparing the stored
 * strings and error messages. Single lines go through ParseLine with a table of cases, while whole
 * texts go through Parse, which adds line numbers, duplicate keys, reversal and the byte order
 * mark. A refused line yields an error and parsing goes on with the next one. The UTF-8 check is
 * separate and is tested on raw byte sequences.
 */
#include "lib/translation/TranslationFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using lib::TranslationFile;

struct LineCase {
    const char* line;
    std::optional<std::string> key;  // stored under this key, or nothing stored
    std::string value;               // the stored text, or the error after "Line 1"
};

TEST(TranslationFileTest, HelloEntriesCommentsAndBlankLines) {
    // Mixes both kinds of line ending, a line of spaces only, an entry without spaces round the
    // equals sign and a last line without a line break.
    const auto result = TranslationFile::Parse("// greetings\r\nHello = Bonjour\r\n\r\n   \nBye=Au revoir", false);
    EXPECT_TRUE(result.errors.empty());
    EXPECT_EQ(result.strings, (std::map<std::string, std::string>{{"Hello", "Bonjour"}, {"Bye", "Au revoir"}}));
}

TEST(TranslationFileTest, EachLineIsStoredOrRefusedByTheEntryRules) {
    // The key ends at the first equals sign. After a closing quote only a semicolon and a comment
    // may follow, while an unquoted value keeps everything, including "; // stays" and a literal
    // \n. A quote right after a backslash does not close the value, even when that backslash is
    // itself doubled: "a\\"b" in the file is stored as a\"b. If no closing quote is found, the
    // opening one stays in the text.
    const LineCase cases[] = {
        {"   // a comment", std::nullopt, ""},
        {"no equals sign", std::nullopt, ": Parse error"},
        {"= value", std::nullopt, ": Key missing"},
        {"\"\" = value", std::nullopt, ": Key missing"},
        {"Quoted = \"text\"; // comment", "Quoted", "text"},
        {"Quoted = \"text\" ;", "Quoted", "text"},
        {"Quoted = \"text\" more", std::nullopt, ": Unexpected characters after value 'more'"},
        {"Plain = text; // stays", "Plain", "text; // stays"},
        {"\" spaced key \" = v", " spaced key ", "v"},
        {"a/b = v", std::nullopt, ": Invalid key name 'a/b'"},
        {"it's = v", std::nullopt, ": Invalid key name 'it's'"},
        {"\" = v", std::nullopt, ": Invalid key name '\"'"},
        {"Lines = \"one\\ntwo\"", "Lines", "one\ntwo"},
        {"Lines = one\\ntwo", "Lines", "one\\ntwo"},
        {"Say = \"\\\"hi\\\"\"", "Say", "\"hi\""},
        {"Open = \"never closed", "Open", "\"never closed"},
        {"Open = \"never \\\"closed", "Open", "\"never \"closed"},
        {"Sum = a = b", "Sum", "a = b"},
        {"Slashes = \"a\\\\\"b\"", "Slashes", "a\\\"b"},
        {"Escaped = \"a\\\\\" b", "Escaped", "\"a\\\" b"},
    };
    for (const LineCase& c : cases) {
        // A fresh result for each case, since keys such as Quoted and Open recur and would
        // otherwise be refused as duplicates.
        TranslationFile::Result result;
        TranslationFile::ParseLine(c.line, 1, false, result);
        if (c.key) {
            // ASSERT stops here when the key is absent, because at() on the next line would throw.
            ASSERT_EQ(result.strings.count(*c.key), 1u) << c.line;
            EXPECT_EQ(result.strings.at(*c.key), c.value) << c.line;
            EXPECT_TRUE(result.errors.empty()) << c.line;
        } else {
            EXPECT_TRUE(result.strings.empty()) << c.line;
            const std::string expected = c.value.empty() ? "" : "Line 1" + c.value;
            EXPECT_EQ(result.errors.empty() ? "" : result.errors[0], expected) << c.line;
        }
    }
}

TEST(TranslationFileTest, TheFirstEntryOfAKeyWinsAndLinesAreCountedFromOne) {
    const auto result = TranslationFile::Parse("A = first\nbroken\nA = second\n", false);
    EXPECT_EQ(result.strings.at("A"), "first");
    EXPECT_EQ(result.errors, (std::vector<std::string>{"Line 2: Parse error", "Line 3: Duplicate key 'A'"}));
}

TEST(TranslationFileTest, ReversedValuesKeepTheirCharactersWhole) {
    const auto result = TranslationFile::Parse("A = abc\nB = \"Привет\\n\"", true);
    EXPECT_EQ(result.strings.at("A"), "cba");
    EXPECT_EQ(result.strings.at("B"), "\nтевирП");
}

TEST(TranslationFileTest, ByteOrderMarkIsDroppedAndOnlyUtf8Passes) {
    // A mark left in place would become part of the first key, and "Key" would not be found.
    EXPECT_EQ(TranslationFile::Parse("\xEF\xBB\xBFKey = v", false).strings.count("Key"), 1u);
    for (const char* good : {"", "plain", "déjà vu", "Привет", "\xF0\x9F\x90\x91"}) {
        EXPECT_TRUE(TranslationFile::IsValidUtf8(good)) << good;
    }
    // A Latin-1 byte, a cut sequence, an overlong slash, a surrogate, beyond the last code point.
    for (const char* bad : {"caf\xE9", "\xD0", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(TranslationFile::IsValidUtf8(bad)) << bad;
    }
}

}  // namespace
