// Writing a saved picture's bytes so that a failure never damages the picture already there:
// the bytes go to a new file beside the target, which is renamed over the target only once
// it is complete. A folder that cannot be written or a full disk leaves the old file as it
// was, removes the partial new one and reports one line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class PictureFile {
public:
    static constexpr const char* kPartSuffix = ".part";  // the new file's name while it is written

    // Replaces the file at `path` with `bytes`; false, with the reason in `error`, on failure.
    static bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error);
};

}  // namespace game
