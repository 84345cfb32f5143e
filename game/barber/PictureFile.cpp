/*
 * Writes in stages, each needed for the next: open the part file, write and close it, rename it. A
 * failure after opening also removes the part file.
 */
#include "game/barber/PictureFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace game {

bool PictureFile::Write(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    const std::string part = path + kPartSuffix;
    std::FILE* file = std::fopen(part.c_str(), "wb");
    if (!file) {
        error = "cannot write " + part + ": " + std::strerror(errno);
        return false;
    }
    // Empty input skips fwrite and counts as written, which leaves an empty file.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Saved at once, because fclose may change errno before the message is built.
    const int writeError = errno;
    // Closing flushes what is buffered: a full disk may only show here.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        error = "cannot write " + part + ": " + std::strerror(written ? errno : writeError);
        // A separate error code keeps a failed clean-up from throwing or replacing the reason
        // already reported.
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        return false;
    }
    std::error_code renamed;
    std::filesystem::rename(part, path, renamed);
    if (renamed) {
        error = "cannot replace " + path + ": " + renamed.message();
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        return false;
    }
    return true;
}

}  // namespace game
