/*
 * Builds the path one part at a time, checking each prefix on disk before going deeper, and
 * returns at the first reason to refuse.
 */
#include "lib/remote/DataFolderPath.h"

namespace lib {

namespace {
std::optional<std::filesystem::path> Refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return std::nullopt;
}
}  // namespace

std::optional<std::filesystem::path> DataFolderPath::Inside(const std::filesystem::path& folder,
                                                            std::string_view relative, std::string* why) {
    if (relative.empty()) return Refuse(why, "the path is empty");
    if (relative.find('\0') != std::string_view::npos) return Refuse(why, "the path holds a NUL byte");
    const std::filesystem::path given(relative);
    if (given.is_absolute() || given.has_root_path()) return Refuse(why, "the path is absolute");
    std::filesystem::path inside = folder;
    for (const std::filesystem::path& part : given) {
        if (part == "." || part == "..") return Refuse(why, "the path climbs out of its folder");
        // A trailing slash yields an empty last part; appending it would leave the result ending
        // in a separator.
        if (part.empty()) continue;
        inside /= part;
        std::error_code error;
        // symlink_status looks at the link itself and does not follow it. A part that does not
        // exist yet is no link and passes, so paths for new files are accepted.
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(inside, error))) {
            return Refuse(why, "the path passes through a link");
        }
    }
    return inside;
}

}  // namespace lib
