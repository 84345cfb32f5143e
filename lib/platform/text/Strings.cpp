#include "lib/platform/text/Strings.h"

#include <regex>

namespace lib {

namespace {
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Counts characters, not bytes, so padding lines up for any text.
int CharacterCount(std::string_view text) {
    int count = 0;
    for (char c : text) count += IsContinuationByte(c) ? 0 : 1;
    return count;
}
}  // namespace

std::string Strings::Reverse(std::string_view text) {
    std::string reversed;
    reversed.reserve(text.size());
    std::size_t end = text.size();
    while (end > 0) {
        std::size_t start = end - 1;
        while (start > 0 && IsContinuationByte(text[start])) --start;
        reversed.append(text.substr(start, end - start));
        end = start;
    }
    return reversed;
}

std::vector<std::string_view> Strings::Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start + 1;
        while (end < text.size() && IsContinuationByte(text[end])) ++end;
        characters.push_back(text.substr(start, end - start));
        start = end;
    }
    return characters;
}

std::string Strings::Spaces(int spaces) { return spaces > 0 ? std::string(static_cast<std::size_t>(spaces), ' ') : ""; }

std::string Strings::PadLeftAligned(std::string_view item, int length) {
    return std::string(item) + Spaces(length - CharacterCount(item));
}

std::string Strings::PadRightAligned(std::string_view item, int length) {
    return Spaces(length - CharacterCount(item)) + std::string(item);
}

std::string Strings::Ordinal(int num) {
    const std::string number = std::to_string(num);
    if (num <= 0) return number;
    switch (num % 100) {
        case 11:
        case 12:
        case 13:
            return number + "th";
        default:
            break;
    }
    switch (num % 10) {
        case 1:
            return number + "st";
        case 2:
            return number + "nd";
        case 3:
            return number + "rd";
        default:
            return number + "th";
    }
}

// The address pattern:
//   local part: a quoted string, or atoms of the allowed symbols joined by single dots (so no
//   leading, trailing or doubled dot; an empty local part is allowed);
//   "@";
//   domain: a letter or digit, a run of letters, digits, "_", "." and "-", a letter or digit,
//   a dot, then a final part of letters and dots that begins and ends with a letter.
bool Strings::IsValidEmail(std::string_view email) {
    if (email.empty()) return false;
    static const std::regex pattern(
        R"(^(?!\.)("([^"\r\\]|\\["\r\\])*"|([-a-z0-9!#$%&'*+/=?^_`{|}~]+(\.[-a-z0-9!#$%&'*+/=?^_`{|}~]+)*)?))"
        R"(@[a-z0-9][\w.-]*[a-z0-9]\.[a-z][a-z.]*[a-z]$)",
        std::regex::ECMAScript | std::regex::icase);
    return std::regex_match(email.begin(), email.end(), pattern);
}

void Strings::ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace lib
