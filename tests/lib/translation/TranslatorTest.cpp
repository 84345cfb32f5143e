/*
 * Checks how the translator picks a language, loads its table and answers lookups, using small
 * language files written for each test. The files, the stored LanguageCode and the system language
 * are set up first, since Init or the first lookup reads them. The table, replacements and fonts
 * belong to one static translator, so the test that tries several starts resets it each time,
 * while Restart acts as a new launch that keeps the stored preferences. Warnings are checked by
 * counting matching log lines.
 */
#include "lib/translation/Translator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/application/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Font.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "lib/events/Events.h"
#include "tests/lib/translation/TranslationFixture.h"

namespace {

using engine::SystemLanguage;
using lib::Translator;

class TranslatorTest : public wooltest::TranslationFixture {};

TEST_F(TranslatorTest, HelloTheSystemLanguageIsLoadedAndLookedUp) {
    WriteLanguages({{"en", "Play = Play"}, {"fr", "Play = Jouer"}});
    engine::Application::SetSystemLanguage(SystemLanguage::French);
    // No Init before this: the first lookup picks the language and loads its file. The later calls
    // reuse that table, so the load is logged once.
    EXPECT_EQ(Translator::Str("Play"), "Jouer");
    EXPECT_EQ(Translator::currentLanguageCode(), "fr");
    EXPECT_EQ(Translator::AvailableLanguages(), (std::vector<std::string>{"en", "fr"}));
    EXPECT_EQ(LogCount("Translator: Loaded Resources/lang/fr.txt"), 1) << Log();
}

TEST_F(TranslatorTest, TheLanguageComesFromTheStoreThenTheSystemThenEnglish) {
    struct Case {
        std::optional<std::string> stored;
        SystemLanguage system;
        const char* chosen;
    };
    // A stored code beats the system language even when the build has no file for it: with "ru"
    // stored on a French system the result is "en", not "fr". Thai has no file here and Unknown
    // names no language, so both end at English, but only Unknown logs the warning counted below.
    for (const Case& c : {Case{"de", SystemLanguage::French, "de"}, Case{std::nullopt, SystemLanguage::French, "fr"},
                          Case{"ru", SystemLanguage::French, "en"}, Case{std::nullopt, SystemLanguage::Thai, "en"},
                          Case{std::nullopt, SystemLanguage::Unknown, "en"}}) {
        // Both the translator's static state and the stored code would carry over from the
        // previous case and decide the language again.
        Translator::Reset();
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) engine::PlayerPrefs::SetString("LanguageCode", *c.stored);
        engine::Application::SetSystemLanguage(c.system);
        WriteLanguages({{"de", "A = de"}, {"en", "A = en"}, {"fr", "A = fr"}});
        EXPECT_EQ(Translator::Str("A"), c.chosen) << c.chosen;
    }
    EXPECT_EQ(LogCount("Translator: Warning: System language unknown"), 1) << Log();
}

TEST_F(TranslatorTest, AStoredLanguageOfTheWrongTypeFallsBackToTheSystemLanguage) {
    WriteLanguages({{"en", "A = en"}, {"fr", "A = fr"}});
    engine::PlayerPrefs::SetInt("LanguageCode", 7);
    engine::Application::SetSystemLanguage(SystemLanguage::French);
    EXPECT_EQ(Translator::Str("A"), "fr");
    EXPECT_EQ(LogCount("Translator: Stored LanguageCode is not text; using the system language"), 1) << Log();
}

TEST_F(TranslatorTest, TheCycleWrapsAtBothEndsAndStoresTheChoice) {
    WriteLanguages({{"de", "A = de"}, {"en", "A = en"}, {"fr", "A = fr"}});
    EXPECT_EQ(Translator::currentLanguageCode(), "");  // not started by reading it
    Translator::Init();
    ASSERT_EQ(Translator::currentLanguageCode(), "en");
    // The codes run de, en, fr. From en the first step gives fr, the second wraps to de, and one
    // step back wraps to fr again.
    Translator::NextLanguage();
    EXPECT_EQ(Translator::currentLanguageCode(), "fr");
    Translator::NextLanguage();
    EXPECT_EQ(Translator::currentLanguageCode(), "de");
    Translator::PrevLanguage();
    EXPECT_EQ(Translator::currentLanguageCode(), "fr");
    EXPECT_EQ(Translator::Str("A"), "fr");
    Restart();
    WriteLanguages({{"de", "A = de"}, {"en", "A = en"}, {"fr", "A = fr"}});
    // The first start in this test chose en, so only the stored choice can bring fr back.
    EXPECT_EQ(Translator::Str("A"), "fr");
}

TEST_F(TranslatorTest, SetLanguageReloadsAndSendsTheChangeOnlyWhenTheCodeChanges) {
    WriteLanguages({{"en", "A = en"}, {"fr", "A = fr"}});
    Translator::Init();
    // The first call registers the listener, so it has to come before the changes to be counted,
    // and after Init so that the first load is not among them.
    int changes = CountLanguageChanges();
    Translator::SetLanguage("en");
    Translator::SetLanguage("fr");
    EXPECT_EQ(CountLanguageChanges() - changes, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("LanguageCode"), "fr");
    // A language the build lacks keeps the table that was in force.
    Translator::SetLanguage("ja");
    EXPECT_EQ(Translator::Str("A"), "fr");
    EXPECT_EQ(LogCount("Translator: Resources/lang/ja.txt not found"), 1) << Log();
}

TEST_F(TranslatorTest, PlaceholdersAreReplacedInTranslationsButNotInDefaults) {
    WriteLanguages({{"en", "About = v{version} by {maker}, {unknown}\nName = {name}!"}});
    Translator::SetAutoReplacement("name", "Wooly");
    EXPECT_EQ(Translator::Str("About"), "v1.2.3 by {maker}, {unknown}");
    EXPECT_EQ(LogCount("Translator: Missing auto-replacement value for {maker}"), 1) << Log();
    EXPECT_EQ(LogCount("Translator: Missing auto-replacement value for {unknown}"), 1) << Log();
    EXPECT_EQ(Translator::Str("Name"), "Wooly!");
    // "name" has a value by now, so an expanded default would read "Wooly stays"; the caller's
    // default comes back untouched.
    EXPECT_EQ(Translator::Str("Missing", "{name} stays"), "{name} stays");
    EXPECT_EQ(Translator::Str("Missing"), std::nullopt);
    EXPECT_EQ(LogCount("Translator: Missing en translation for 'Missing'"), 2) << Log();
    const std::string date = Translator::AutoReplace("{date} {time} {datetime}");
    // The clock decides the digits, so only the length is compared: 10 + 1 + 8 + 1 + 17 = 37
    // characters.
    EXPECT_EQ(date.size(), std::string("2026-12-23 19:49:13 20261223-19.49.13").size()) << date;
    // A placeholder has at least one character between its braces and stays on one line. So "{}}"
    // is read as one named "}", which is logged below, and the unclosed "{a" ends at the line
    // break instead of swallowing "{name}".
    EXPECT_EQ(Translator::AutoReplace("{\n}{}} {a\n{name}"), "{\n}{}} {a\nWooly");
    EXPECT_EQ(LogCount("Translator: Missing auto-replacement value for {}}"), 1) << Log();
}

// A text of a hundred thousand placeholders expands in one walk; the expansion is cut at the
// bound with one line, and placeholders without a value are named for the first few only.
TEST_F(TranslatorTest, PlaceholderExpansionIsBoundedWithOneLine) {
    Translator::SetAutoReplacement("name", "Wooly");
    std::string many;
    for (int i = 0; i < 100'000; ++i) many += "{name}";
    Log();
    const std::string expanded = Translator::AutoReplace(many);
    // The text is cut first (2730 whole placeholders and "{nam"), then expanded.
    constexpr std::size_t kWhole = Translator::kMaxExpandedBytes / 6;
    // With a bound of 16384 bytes, 2730 names of 5 bytes make 13650, and the 4 bytes of the
    // unclosed "{nam" stay as text: 13654 in all.
    EXPECT_EQ(expanded.size(), kWhole * 5 + Translator::kMaxExpandedBytes % 6);
    EXPECT_EQ(expanded.substr(0, 10), "WoolyWooly");
    EXPECT_EQ(LogCount("Translator: text of 600000 bytes cut to"), 1) << Log();

    std::string unknown;
    for (int i = 0; i < 20; ++i) unknown += "{x" + std::to_string(i) + "} {x0} ";
    EXPECT_EQ(Translator::AutoReplace(unknown), unknown);
    // Twenty different names, x0 to x19, are missing: eight get a line each and the other twelve
    // are summed up. The repeats of {x0} add nothing to either count.
    EXPECT_EQ(LogCount("Translator: Missing auto-replacement value for {x"), 8) << Log();
    EXPECT_EQ(LogCount("Translator: and 12 more placeholders without a value"), 1) << Log();

    // A short text whose values are long grows only to the bound.
    Translator::SetAutoReplacement("big", std::string(1000, 'w'));
    std::string bigs;
    for (int i = 0; i < 100; ++i) bigs += "{big}";
    // The 500 bytes of input pass the first cut, but the values would make 100000, so the output
    // is bounded too: sixteen whole values and 384 bytes of the next. The log line gives the size
    // of the input.
    EXPECT_EQ(Translator::AutoReplace(bigs), std::string(Translator::kMaxExpandedBytes, 'w'));
    EXPECT_EQ(LogCount("Translator: text of 500 bytes cut to 16384"), 1) << Log();

    // Within the bound nothing is cut, and a value that itself looks like a placeholder stays.
    Translator::SetAutoReplacement("loop", "{name}");
    // A value is copied in without being scanned again, so one that names itself could not expand
    // for ever.
    EXPECT_EQ(Translator::AutoReplace("{loop} and {name}"), "{name} and Wooly");
    EXPECT_EQ(LogCount("cut to"), 2) << "no more than the two above\n" << Log();
}

TEST_F(TranslatorTest, ReverseModeStoresReversedTextsAndReloadsOnlyOnAChange) {
    WriteLanguages({{"en", "A = abc\nB = \"x\\ny\""}});
    Translator::Init();
    const int changes = CountLanguageChanges();
    Translator::SetReverseMode(true);
    Translator::SetReverseMode(true);
    EXPECT_EQ(CountLanguageChanges() - changes, 1);
    EXPECT_TRUE(Translator::reversed());
    EXPECT_EQ(Translator::Str("A"), "cba");
    // The \n in the quoted text is turned into a line break before the reversal; the other way
    // round, the backslash and the n would be swapped and come out as text.
    EXPECT_EQ(Translator::Str("B"), "y\nx");
    Translator::SetReverseMode(false);
    EXPECT_EQ(Translator::Str("A"), "abc");
}

TEST_F(TranslatorTest, BrokenFilesAreReportedLineByLineOrKeepThePreviousTable) {
    WriteLanguages({{"en", "A = en\nbroken\nA = again\n"}, {"fr", "caf\xE9 = bad"}, {"de", ""}});
    Translator::Init();
    EXPECT_EQ(LogCount("Translator: Line 2: Parse error"), 1) << Log();
    EXPECT_EQ(LogCount("Translator: Line 3: Duplicate key 'A'"), 1) << Log();
    Translator::SetLanguage("fr");
    EXPECT_EQ(LogCount("Translator: Error loading Resources/lang/fr.txt: not UTF-8 text"), 1) << Log();
    EXPECT_EQ(Translator::Str("A"), "en");
    // An empty file is a valid one with no entries, so it replaces the old table, unlike the
    // refused French file.
    Translator::SetLanguage("de");
    EXPECT_FALSE(Translator::HasKey("A"));
    EXPECT_EQ(Translator::Str("A", "default"), "default");
}

TEST_F(TranslatorTest, AMissingFileOrNoFilesAtAllLeaveLookupsToTheirDefaults) {
    WriteLanguages({});
    EXPECT_EQ(Translator::Str("A", "fallback"), "fallback");
    EXPECT_EQ(Translator::currentLanguageCode(), "en");
    EXPECT_EQ(LogCount("Translator: Warning: No language definitions found in Resources/lang/*.txt"), 1) << Log();
    EXPECT_EQ(LogCount("Translator: Resources/lang/en.txt not found"), 1) << Log();
    Translator::NextLanguage();  // nothing to cycle through
    EXPECT_EQ(Translator::currentLanguageCode(), "en");
}

TEST_F(TranslatorTest, ListedButAbsentFileIsAnErrorLoadingIt) {
    WriteLanguages({{"en", "A = en"}});
    // Overwrites the list written above so that it names a French file that does not exist. This
    // gives the loading error, not the "not found" line of a language the build does not list.
    WriteResource("resources/Version.json", R"({"Major": "1", "Minor": "2", "Revision": "3",
        "Resources": ["lang/en", "lang/fr"]})");
    engine::PlayerPrefs::SetString("LanguageCode", "fr");
    Translator::Init();
    EXPECT_EQ(LogCount("Translator: Error loading Resources/lang/fr.txt"), 1) << Log();
    EXPECT_FALSE(Translator::HasKey("A"));
}

TEST_F(TranslatorTest, WithoutTranslationsRequiredNothingIsLoaded) {
    WriteLanguages({{"en", "A = en"}});
    engine::Application::SetSystemLanguage(SystemLanguage::German);
    Translator::NotRequired();
    // The language is still chosen from the system, even without a German file; only the loading
    // is left out.
    EXPECT_EQ(Translator::currentLanguageCode(), "de");
    EXPECT_EQ(Translator::Str("A", "plain"), "plain");
    Translator::SetAutoReplacement("x", "y");
    EXPECT_FALSE(Translator::HasKey("A"));
    EXPECT_EQ(LogCount("Translator: Loaded"), 0);
}

TEST_F(TranslatorTest, LanguageCodesFollowTheTableAndUnknownOnesAreEnglish) {
    struct Case {
        SystemLanguage language;
        const char* code;
        bool logged;
    };
    for (const Case& c : {Case{SystemLanguage::Russian, "ru", false}, Case{SystemLanguage::Hungarian, "hu", false},
                          Case{SystemLanguage::SerboCroatian, "sr", false}, Case{SystemLanguage::Unknown, "en", false},
                          Case{SystemLanguage::ChineseSimplified, "en", true}}) {
        // Unknown gives "en" silently, while a real language without a code in the table gives
        // "en" and a log line with its name.
        EXPECT_EQ(Translator::GetLanguageCode(c.language), c.code);
        const std::string line =
            "Translator: Unknown language '" + std::string(engine::Application::LanguageName(c.language)) + "'";
        EXPECT_EQ(LogCount(line), c.logged ? 1 : 0) << line;
    }
}

TEST_F(TranslatorTest, FontsAreSubstitutedPerLanguageAndTheLaterRegistrationWins) {
    WriteLanguages({{"en", "A = en"}, {"ru", "A = ru"}});
    const auto latin = engine::Font::FromFile("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf");
    const auto cyrillic = engine::Font::FromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    const auto bold = engine::Font::FromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    ASSERT_TRUE(latin && cyrillic && bold);
    // Both registrations share the key of language and original font, so the second is logged as a
    // duplicate and replaces the first: latin becomes cyrillic, not bold.
    Translator::RegisterFontReplacement("ru", latin, bold);
    Translator::RegisterFontReplacement("ru", latin, cyrillic);
    EXPECT_EQ(LogCount("Translator: Duplicate font replacement registered (ru_NotoSans-Regular)"), 1) << Log();
    EXPECT_EQ(Translator::GetFont(latin), latin);
    Translator::SetLanguage("ru");
    EXPECT_EQ(Translator::GetFont(latin), cyrillic);
    // Bold was registered only as a replacement, not as a font to be replaced, so it comes back
    // unchanged.
    EXPECT_EQ(Translator::GetFont(bold), bold);
}

TEST_F(TranslatorTest, TheReportListsLanguagesReplacementsAndMissingKeysAndComesBack) {
    WriteLanguages({{"de", "A = a\nB = b"}, {"en", "A = a\nB = b\nC = c"}, {"fr", "C = {x}"}});
    Translator::SetLanguage("fr");
    Translator::SetAutoReplacement("x", "y");
    Translator::Str("C");
    Translator::Report();
    const std::string log = Log();
    for (const char* line : {"Available languages: de, en, fr\n", "Auto replacements:\n",
                             "  {x}                       = y\n", "  {version}                 = 1.2.3\n",
                             "Language de: Missing translations for C\n",
                             "Language fr: Missing translations for A, B\n"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
    // English has all of A, B and C, and a language that lacks nothing gets no line.
    EXPECT_EQ(log.find("Language en:"), std::string::npos);
    EXPECT_EQ(Translator::currentLanguageCode(), "fr");
    // The report looks into the German file for its keys, but that must not show up in the log as
    // a normal load.
    EXPECT_EQ(LogCount("Translator: Loaded Resources/lang/de.txt"), 0) << log;
}

}  // namespace
