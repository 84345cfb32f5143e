/*
 * Checks how a POSIX locale name is split into a language and a country code.
 */
#include "engine/device/Locale.h"

#include <gtest/gtest.h>

namespace {

TEST(LocaleTest, HelloEnglishInTheUnitedStates) {
    const engine::Locale locale = engine::Locale::Parse("en_US.UTF-8");
    EXPECT_EQ(locale.language, "en");
    EXPECT_EQ(locale.country, "US");
}

TEST(LocaleTest, ReadsEveryFormOfLocaleName) {
    struct Case {
        const char* name;
        const char* language;
        const char* country;
    };
    // An encoding after the dot or a modifier after @ is dropped, and letter case is put right, so
    // EN_gb gives en and GB. C and POSIX count as English without a country; an empty or malformed
    // name gives two empty strings.
    const Case cases[] = {
        {"fr_FR", "fr", "FR"},         {"pt_BR.UTF-8", "pt", "BR"}, {"sr_RS@latin", "sr", "RS"},
        {"de", "de", ""},              {"C", "en", ""},             {"POSIX", "en", ""},
        {"C.UTF-8", "en", ""},         {"EN_gb", "en", "GB"},       {"", "", ""},
        {"1x_??", "", ""},
    };
    for (const Case& c : cases) {
        const engine::Locale locale = engine::Locale::Parse(c.name);
        EXPECT_EQ(locale.language, c.language) << c.name;
        EXPECT_EQ(locale.country, c.country) << c.name;
    }
}

}  // namespace
