/*
 * Parses with nlohmann::json under a depth-checking callback and turns both kinds of failure into
 * an empty result with a reason.
 */
#include "lib/remote/JsonReader.h"

namespace lib {

namespace {
// Not derived from the library's exceptions, so it gets its own catch and message.
struct TooDeep {};
}  // namespace

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, std::string* error) {
    const nlohmann::json::parser_callback_t limitDepth = [](int depth, nlohmann::json::parse_event_t event,
                                                            nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // The outermost container arrives with depth 0, so 64 nested levels pass as 0 to 63 and
        // the 65th throws.
        if (opens && depth >= kMaxDepth) throw TooDeep{};
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), limitDepth);
    } catch (const nlohmann::json::exception& failure) {
        if (error) *error = failure.what();
    } catch (const TooDeep&) {
        if (error) *error = "nested more than " + std::to_string(kMaxDepth) + " levels deep";
    }
    return std::nullopt;
}

}  // namespace lib
