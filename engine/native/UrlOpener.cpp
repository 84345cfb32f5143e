/*
 * Checks an address before it leaves the program: OpenURL asks IsAllowed first, logs and returns
 * false on a refusal, and otherwise returns what DesktopOpener::Open reports.
 */
#include "engine/native/UrlOpener.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/core/Console.h"
#include "engine/native/DesktopOpener.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> kSchemes = {"http://", "https://", "market://", "itms-apps://"};

// `prefix` must already be lower case, since only the text's characters are lowered. The size test
// comes first because std::equal would otherwise read past the end of a shorter text.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    const bool knownScheme = std::any_of(kSchemes.begin(), kSchemes.end(), [url](std::string_view scheme) {
        return url.size() > scheme.size() && StartsWithNoCase(url, scheme);
    });
    const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, a UTF-8 byte from 0x80 up would be negative and count as a control
        // character.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F;
    });
    return knownScheme && plain;
}

bool UrlOpener::OpenURL(std::string_view url) {
    if (!IsAllowed(url)) {
        Console::LogWarning("UrlOpener: refusing to open '" + std::string(url) +
                            "' (only http, https, market and itms-apps addresses)");
        return false;
    }
    return DesktopOpener::Open(std::string(url));
}

}  // namespace engine
