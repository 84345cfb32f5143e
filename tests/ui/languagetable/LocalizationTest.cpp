/*
 * Checks the table of translated texts: reading it from CSV, choosing a language and looking up a
 * key, with the fallbacks and the console messages for bad input. The first test calls no Load and
 * relies on the table that a fresh engine finds; the others load a small one of their own.
 */
#include "ui/languagetable/Localization.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace wooltest {
namespace {

using ui::Localization;

class LocalizationTest : public EngineFixture {};

// The rows cover the quoting rules: a quoted field may hold a comma, a doubled quote stands for
// one quote, and the backslash and n in #Lines, two characters here, come out of Get as a line
// break. The empty cells are there for the fallback.
constexpr const char* kTable =
    "KEY,English,EnglishUS,French,Russian\n"
    "#Colour,Colour,Color,Couleur,Цвет\n"
    "\"#Hello, friend\",\"Hello, friend\",,\"Bonjour, l'ami\",\"Привет, друг\"\n"
    "#Quote,\"Say \"\"hi\"\"\",,,\n"
    "#Lines,One\\nTwo,,,\n";

TEST_F(LocalizationTest, HelloTheBuildsTableSpeaksTheFirstLanguageUntilToldOtherwise) {
    EXPECT_EQ(Localization::language(), "English");
    EXPECT_EQ(Localization::Get("#Play"), "Play");
    Localization::SetLanguage("French");
    EXPECT_EQ(Localization::Get("#Play"), "Jouer");
    Localization::SetLanguage("russian");  // a language's name in any case
    EXPECT_EQ(Localization::language(), "Russian");
    EXPECT_EQ(Localization::Get("#Play"), "Играть");
}

TEST_F(LocalizationTest, KnowsTheLanguagesOfItsColumnsInFileOrder) {
    // The result counts the rows under the header, not the header itself.
    EXPECT_EQ(Localization::Load(kTable, "test"), 4);
    EXPECT_EQ(Localization::knownLanguages(), (std::vector<std::string>{"English", "EnglishUS", "French", "Russian"}));
}

TEST_F(LocalizationTest, AnswersPerLanguageAndFallsBack) {
    Localization::Load(kTable, "test");
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"English", "#Colour", "Colour"},
        {"EnglishUS", "#Colour", "Color"},
        {"French", "#Hello, friend", "Bonjour, l'ami"},
        {"Russian", "#Colour", "Цвет"},
        {"EnglishUS", "#Hello, friend", "Hello, friend"},  // an empty cell: the first language's text
        {"French", "#Quote", "Say \"hi\""},
        {"English", "#Lines", "One\nTwo"},
        {"French", "#Missing", "#Missing"},  // no such key: the key itself
    };
    for (const Case& c : cases) {
        Localization::SetLanguage(c.language);
        EXPECT_EQ(Localization::Get(c.key), c.text) << c.language << " " << c.key;
    }
}

TEST_F(LocalizationTest, AMissingKeyIsSaidOnceAndAnUnknownLanguageChangesNothing) {
    Localization::Load(kTable, "test");
    Localization::SetLanguage("French");
    // Cleared so that the counts below take in only what the lookups and SetLanguage print.
    console_.Clear();
    EXPECT_EQ(Localization::Get("#Nowhere"), "#Nowhere");
    EXPECT_EQ(Localization::Get("#Nowhere"), "#Nowhere");
    EXPECT_EQ(console_.Count("no text for key '#Nowhere'"), 1);
    Localization::SetLanguage("Hungarian");
    EXPECT_EQ(Localization::language(), "French");
    EXPECT_EQ(console_.Count("unknown language 'Hungarian'"), 1);
}

TEST_F(LocalizationTest, ABrokenRowIsReportedWithItsLineAndTheOthersLoad) {
    const char* table =
        "KEY,English,French\n"
        "#A,Apple,Pomme\n"
        "#B,Only one\n"                 // line 3: too few fields
        "#C,\"Unclosed,Oops\n"          // line 4: a quote never closed
        "#D,Dog,Ch\"ien\n"              // line 5: a quote inside a field
        "#E,Egg,Oeuf\n";
    console_.Clear();
    EXPECT_EQ(Localization::Load(table, "broken.csv"), 2);
    EXPECT_EQ(console_.Count("broken.csv line 3"), 1);
    EXPECT_EQ(console_.Count("broken.csv line 4"), 1);
    EXPECT_EQ(console_.Count("broken.csv line 5"), 1);
    // Three messages in all, so no row is reported twice and the good rows cause none.
    EXPECT_EQ(console_.Count("Localization:"), 3);
    Localization::SetLanguage("French");
    EXPECT_EQ(Localization::Get("#A"), "Pomme");
    EXPECT_EQ(Localization::Get("#E"), "Oeuf");
    EXPECT_FALSE(Localization::Exists("#B"));
}

}  // namespace
}  // namespace wooltest
