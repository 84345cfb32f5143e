#include "lib/remote/JsonReader.h"

#include "engine/core/DataFile.h"

namespace lib {

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, std::string* error) {
    // Measured before the parse, which then runs without a callback: the library calls one at
    // every value and walks a container again as it closes, slow beyond use on long lists.
    if (!engine::DataFile::NestsWithin(text, kMaxDepth)) {
        if (error) *error = "nested more than " + std::to_string(kMaxDepth) + " levels deep";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& failure) {
        if (error) *error = failure.what();
    }
    return std::nullopt;
}

}  // namespace lib
