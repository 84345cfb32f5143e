// The data the remote content example shows, read from the JSON its updater hands over: an
// object with an optional text "title" and an optional list "images" of picture ids (text,
// at most kMaxImages). Anything else, fetched or cached, is of the wrong shape: Problem says
// why in a few words, so that the updater neither caches nor hands it over.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace examples {

struct RemoteExampleData {
    static constexpr std::size_t kMaxImages = 64;
    static constexpr const char* kNoTitle = "(no title)";

    std::string title = kNoTitle;
    std::vector<std::string> images;

    // Empty when the data has the shape above; otherwise the reason it is refused.
    static std::string Problem(const nlohmann::json& data);
    // The data's title and images; the defaults for data with a Problem (or null).
    static RemoteExampleData From(const nlohmann::json& data);
};

}  // namespace examples
