// Reading files of outside data whole (scenes, templates, pictures, sounds, clips, settings,
// preferences, input scripts). A path that is not a regular file (a folder, a device, a pipe)
// or a file larger than MaxBytes is refused with a reason instead of being read; JSON is
// parsed with a bound on its nesting, so that no reader recurses without end on it.
// Leans on POSIX file calls and nlohmann::json; says nothing on the console itself.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFile {
public:
    // Largest file read: far above any picture or sound the game ships (a few MB).
    static constexpr std::size_t MaxBytes = std::size_t{256} << 20;  // bytes
    // Deepest JSON nesting read (arrays and objects): an object nested in "children" costs
    // two levels, so scenes and templates may nest objects about 250 deep; the game's scenes
    // nest fewer than 10.
    static constexpr int MaxJsonDepth = 512;

    // The file's bytes; nothing, with the reason in `error`, when it cannot be read.
    static std::optional<std::string> Read(const std::string& path, std::string* error = nullptr);
    // The JSON value in the text (comments allowed); nothing, with the reason, when the text
    // is not JSON or nests deeper than MaxJsonDepth.
    static std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);
    // Whether no array or object in the JSON text lies inside more than maxDepth others
    // (counting itself), found in one pass over the text that skips strings and comments;
    // brackets that do not pair up are the parser's to refuse.
    static bool NestsWithin(std::string_view text, int maxDepth);
    // Whether the JSON number lies in [lowest, highest] (and is finite).
    static bool NumberWithin(const nlohmann::json& number, double lowest, double highest);
    // Read, then ParseJson.
    static std::optional<nlohmann::json> ReadJson(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
