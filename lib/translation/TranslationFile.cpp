/*
 * Turns the text of a translation file into a table of keys and values and a list of refused
 * lines. Parse cuts the text at line feeds and hands each line to ParseLine, which ignores it,
 * adds one entry or adds one error to the same Result. ParseLine finds duplicate keys by looking
 * at the entries already in that Result, so lines must arrive in file order. Parse does not check
 * the encoding; a caller that cares runs IsValidUtf8 first.
 */
#include "lib/translation/TranslationFile.h"

#include "lib/platform/text/Strings.h"

namespace lib {

namespace {
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::string_view kForbiddenInKey = "='\"\t\n/\\";
constexpr std::string_view kComment = "//";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Where the quoted value that opens at 0 closes, or npos. Only the one character before a
// quote is looked at, so a quote after two backslashes counts as escaped too.
std::size_t ClosingQuote(std::string_view value) {
    // Starts at 1 because 0 is the opening quote; an empty value "" therefore closes at 1.
    for (std::size_t i = 1; i < value.size(); ++i) {
        if (value[i] == '"' && value[i - 1] != '\\') return i;
    }
    return std::string_view::npos;
}
}  // namespace

// The result is a view into the given text, so it lasts only as long as that text.
std::string_view TranslationFile::Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

TranslationFile::Result TranslationFile::Parse(std::string_view text, bool reversed) {
    Result result;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int lineNum = 1;
    // The bound is <= so that text ending in a line feed gives one last empty line, which
    // ParseLine ignores. The carriage return of a CRLF line end goes in ParseLine's Trim.
    for (std::size_t start = 0; start <= text.size(); ++lineNum) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ParseLine(text.substr(start, end - start), lineNum, reversed, result);
        start = end + 1;
    }
    return result;
}

void TranslationFile::ParseLine(std::string_view line, int lineNum, bool reversed, Result& result) {
    const auto reject = [&](const std::string& why) {
        result.errors.push_back("Line " + std::to_string(lineNum) + why);
    };
    line = Trim(line);
    if (line.empty() || line.starts_with(kComment)) return;
    // The first equals sign splits the line, so a value may hold more of them. A quoted key may
    // not: "a=b" = c leaves the key "a with a stray quote, refused below.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return reject(": Parse error");
    std::string_view key = Trim(line.substr(0, equals));
    if (key.empty()) return reject(": Key missing");
    // The size test keeps a lone quote from counting as both ends. The key is not trimmed again,
    // so spaces inside the quotes survive.
    if (key.size() >= 2 && key.front() == '"' && key.back() == '"') key = key.substr(1, key.size() - 2);
    if (key.empty()) return reject(": Key missing");
    if (key.find_first_of(kForbiddenInKey) != std::string_view::npos) {
        return reject(": Invalid key name '" + std::string(key) + "'");
    }
    const std::string keyText(key);
    // Tested before the value is read. An entry refused for its value is not stored, so a later
    // line may still supply that key.
    if (result.strings.count(keyText) > 0) return reject(": Duplicate key '" + keyText + "'");
    const std::string_view written = Trim(line.substr(equals + 1));
    std::string value(written);
    if (written.starts_with('"')) {
        const std::size_t close = ClosingQuote(written);
        if (close != std::string_view::npos) {
            std::string_view rest = Trim(written.substr(close + 1));
            // For "Hi"; // note the quote closes at 3, the rest shrinks from "; // note" to "//
            // note" and is accepted, and the value is the two characters from 1.
            if (rest.starts_with(';')) rest = Trim(rest.substr(1));
            if (!rest.empty() && !rest.starts_with(kComment)) {
                return reject(": Unexpected characters after value '" + std::string(rest) + "'");
            }
            value = std::string(written.substr(1, close - 1));
        }
        Strings::ReplaceAll(value, "\\\"", "\"");
        Strings::ReplaceAll(value, "\\n", "\n");
    }
    if (reversed) value = Strings::Reverse(value);
    result.strings.emplace(keyText, std::move(value));
}

bool TranslationFile::IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int continuation = 0;
        unsigned int codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            continuation = 1;
            codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            continuation = 2;
            codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            continuation = 3;
            codePoint = lead & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + continuation, so a sequence cut off by the end of
        // the text is refused before it is read.
        if (i + static_cast<std::size_t>(continuation) >= text.size()) return false;
        for (int c = 1; c <= continuation; ++c) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(c)]);
            if ((next & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        constexpr unsigned int kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // The bytes C0 80 decode to 0, below the 0x80 that a two-byte form must reach, and are
        // refused.
        if (codePoint < kSmallest[continuation] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) ||
            codePoint > 0x10FFFF) {
            return false;
        }
        i += static_cast<std::size_t>(continuation) + 1;
    }
    return true;
}

}  // namespace lib
