// Upper and lower case for UTF-8 text in the scripts the translations use: Latin (ASCII,
// Latin-1 and Latin Extended-A), Greek and Cyrillic. Characters outside those, and those
// whose case form is more than one character (German sharp s), are left as they are.
#pragma once

#include <string>
#include <string_view>

namespace lib {

class TextCase {
public:
    static std::string Upper(std::string_view text);
    static std::string Lower(std::string_view text);
    static char32_t UpperChar(char32_t c);
    static char32_t LowerChar(char32_t c);
};

}  // namespace lib
