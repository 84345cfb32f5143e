// The user's locale as POSIX names it ("en_US.UTF-8", "pt_BR", "sr_RS@latin"): the language
// and country codes, read from LC_ALL, LC_MESSAGES and LANG in that order of precedence.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct Locale {
    std::string language;  // ISO 639 code in lower case ("en"); empty when unknown
    std::string country;   // ISO 3166 code in upper case ("US"); empty when none is given

    // "en_US.UTF-8" gives "en" and "US"; "C" and "POSIX" give English without a country.
    static Locale Parse(std::string_view name);
    // The locale the environment sets for messages.
    static Locale FromEnvironment();
};

}  // namespace engine
