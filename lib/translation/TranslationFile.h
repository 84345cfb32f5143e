// Reads one translation file: UTF-8 text, one entry per line as  key = value , with blank
// lines and "//" comments ignored. The key is trimmed and may be written in double quotes
// (the quotes are dropped, the spaces inside kept); it may not hold = ' " tab, line feed,
// / or backslash. An unquoted value is kept as written after trimming. A quoted value ends
// at the first double quote not preceded by a backslash; after it only a ";" and a "//"
// comment may follow; inside it \" gives a double quote and \n a line feed (nothing else is
// an escape). A quoted value that never closes keeps its opening quote. The first entry of
// a key wins. Each refused line gives one error text and the reading goes on.
//
// It knows nothing of languages, resources or logging: Translator does that.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lib {

class TranslationFile {
public:
    struct Result {
        std::map<std::string, std::string> strings;  // key to text
        // "Line 3: Parse error" and so on, one per refused line, in line order.
        std::vector<std::string> errors;
    };

    // With `reversed`, every value is stored reversed character by character.
    static Result Parse(std::string_view text, bool reversed);
    // Parses one line (1-based number) into `result`.
    static void ParseLine(std::string_view line, int lineNum, bool reversed, Result& result);

    static bool IsValidUtf8(std::string_view text);
    static std::string_view Trim(std::string_view text);
};

}  // namespace lib
