/*
 * Turns a POSIX locale name, given or taken from the environment, into a language and a country
 * code.
 */
#include "engine/device/Locale.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

std::string Cased(std::string_view text, int (*change)(int)) {
    std::string out;
    for (char c : text) {
        // One character that is not a letter empties the whole code: "es_419" gives "es" and no
        // country.
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        out += static_cast<char>(change(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
    // language[_territory][.codeset][@modifier]
    name = name.substr(0, name.find_first_of(".@"));
    // The codeset is already cut off, so "C.UTF-8" lands here too.
    if (name == "C" || name == "POSIX") return {"en", ""};
    const std::size_t split = name.find_first_of("_-");
    Locale locale;
    locale.language = Cased(name.substr(0, split), &::tolower);
    if (split != std::string_view::npos) locale.country = Cased(name.substr(split + 1), &::toupper);
    return locale;
}

Locale Locale::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to empty text counts as unset, and the next is tried.
        if (value && *value) return Parse(value);
    }
    return Parse("C");
}

}  // namespace engine
