// Turns a relative path that came from outside (an image id from a server or a caller) into a
// path inside a folder, refusing every path that could lead out of it: an empty path, a NUL
// byte, an absolute path, a "." or ".." part, or a part that is already a symbolic link on
// disk (a link could point anywhere). Nothing here creates or changes files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lib {

class DataFolderPath {
public:
    // The path inside `folder`, or nothing with the reason in `why`.
    static std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view relative,
                                                       std::string* why = nullptr);
};

}  // namespace lib
