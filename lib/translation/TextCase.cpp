#include "lib/translation/TextCase.h"

namespace lib {

namespace {
// Ranges where lower = upper + offset for every character.
struct ShiftRange {
    char32_t upperFirst, upperLast;
    char32_t offset;
};
constexpr ShiftRange kShifted[] = {
    {U'A', U'Z', 0x20},
    {0x00C0, 0x00D6, 0x20}, {0x00D8, 0x00DE, 0x20},  // Latin-1 letters, around the multiplication sign
    {0x0391, 0x03A1, 0x20}, {0x03A3, 0x03AB, 0x20},  // Greek, around the unused 0x03A2
    {0x0410, 0x042F, 0x20},                          // Cyrillic basic
    {0x0400, 0x040F, 0x50},                          // Cyrillic with marks (Ё, Ђ, ...)
};
// Ranges of alternating pairs: upper at an even (or odd) code point, its lower right after.
struct PairRange {
    char32_t first, last;  // the whole range, uppers and lowers
    bool upperIsEven;
};
constexpr PairRange kPairs[] = {
    {0x0100, 0x0137, true}, {0x0139, 0x0148, false}, {0x014A, 0x0177, true}, {0x0179, 0x017E, false},
};
constexpr char32_t kSmallYDiaeresis = 0x00FF;
constexpr char32_t kCapitalYDiaeresis = 0x0178;
constexpr char32_t kFinalSigma = 0x03C2;
constexpr char32_t kCapitalSigma = 0x03A3;
constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point at `i` and moves past it; a broken sequence reads as one byte.
char32_t Decode(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return lead < 0x80 ? lead : kReplacement;
    }
    char32_t c = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

template <class Map>
std::string Convert(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = Decode(text, i);
        if (c == kReplacement && i - start == 1) {
            out += text[start];  // a byte that is not UTF-8 stays as it was
        } else {
            Encode(map(c), out);
        }
    }
    return out;
}
}  // namespace

char32_t TextCase::UpperChar(char32_t c) {
    for (const ShiftRange& r : kShifted) {
        if (c >= r.upperFirst + r.offset && c <= r.upperLast + r.offset) return c - r.offset;
    }
    for (const PairRange& r : kPairs) {
        if (c >= r.first && c <= r.last && ((c % 2 == 0) != r.upperIsEven)) return c - 1;
    }
    if (c == kSmallYDiaeresis) return kCapitalYDiaeresis;
    if (c == kFinalSigma) return kCapitalSigma;
    return c;
}

char32_t TextCase::LowerChar(char32_t c) {
    for (const ShiftRange& r : kShifted) {
        if (c >= r.upperFirst && c <= r.upperLast) return c + r.offset;
    }
    for (const PairRange& r : kPairs) {
        if (c >= r.first && c <= r.last && ((c % 2 == 0) == r.upperIsEven)) return c + 1;
    }
    if (c == kCapitalYDiaeresis) return kSmallYDiaeresis;
    return c;
}

std::string TextCase::Upper(std::string_view text) { return Convert(text, &TextCase::UpperChar); }

std::string TextCase::Lower(std::string_view text) { return Convert(text, &TextCase::LowerChar); }

}  // namespace lib
