// Small text helpers: reversing, padding, ordinals and e-mail address checks.
// Text is UTF-8; Reverse keeps multi-byte characters whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lib {

class Strings {
public:
    static std::string Reverse(std::string_view text);
    // The text's characters in order, each one whole UTF-8 sequence (a lead byte and the
    // continuation bytes after it); views into the text.
    static std::vector<std::string_view> Characters(std::string_view text);
    // Every occurrence of `from` (not empty) replaced by `to`, left to right; the replacements
    // are not searched again.
    static void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
    // That many spaces; none for 0 or less.
    static std::string Spaces(int spaces);
    // The item then spaces up to `length` characters; a longer item unchanged.
    static std::string PadLeftAligned(std::string_view item, int length);
    // Spaces then the item, up to `length` characters; a longer item unchanged.
    static std::string PadRightAligned(std::string_view item, int length);
    // 1st, 2nd, 3rd, 4th, 11th, 21st...; the plain number for 0 or less.
    static std::string Ordinal(int num);
    // Whether the whole text is an e-mail address (letters in either case); false for empty text.
    static bool IsValidEmail(std::string_view email);
};

}  // namespace lib
