// Reads JSON text that came from outside (a web answer, a cached copy) into a node, without
// throwing: a text that is not JSON, is cut short, or nests deeper than kMaxDepth gives
// nothing and the reader's one-line reason. Deep nesting is refused because walking such a
// tree (copying, printing, comparing) recurses once per level.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace lib {

class JsonReader {
public:
    static constexpr int kMaxDepth = 64;  // arrays and objects inside one another

    static std::optional<nlohmann::json> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace lib
