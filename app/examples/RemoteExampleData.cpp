/*
 * Reads untrusted-shape JSON in two steps: Problem walks the checks and stops at the first that
 * fails, and From converts only data that passed them all.
 */
#include "app/examples/RemoteExampleData.h"

namespace examples {

std::string RemoteExampleData::Problem(const nlohmann::json& data) {
    if (!data.is_object()) return "not an object";
    const auto title = data.find("title");
    if (title != data.end() && !title->is_string()) return "the title is not text";
    const auto images = data.find("images");
    if (images == data.end()) return {};
    if (!images->is_array()) return "the images are not a list";
    // A list of 64 ids passes and one of 65 is refused.
    if (images->size() > kMaxImages) return "more than " + std::to_string(kMaxImages) + " images";
    for (const auto& id : *images) {
        if (!id.is_string()) return "an image id is not text";
    }
    return {};
}

RemoteExampleData RemoteExampleData::From(const nlohmann::json& data) {
    RemoteExampleData read;
    // The typed get calls below would throw on a wrong type, so refused data leaves here with the
    // defaults.
    if (!Problem(data).empty()) return read;
    if (const auto title = data.find("title"); title != data.end()) read.title = title->get<std::string>();
    if (const auto images = data.find("images"); images != data.end()) read.images = images->get<std::vector<std::string>>();
    return read;
}

}  // namespace examples
