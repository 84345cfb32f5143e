// Writing files the player keeps (saved pictures, shared pictures and texts) so that no crash,
// kill or power cut leaves an empty, cut-off or half-written file under a real name: the bytes
// go to a new hidden file in the target's own folder (".NAME.XXXXXX.part"), which is flushed to
// the disc, then given its name, and the folder is flushed so that the name lasts too. A file
// written by WriteNew never replaces another: a name already taken gets " (2)", " (3)", ...
// before its extension. A write that fails leaves what was there as it was, removes its
// partial file and says why. Partial files a killed write left behind are removed by
// RemoveLeftovers, at the next start. Leans on POSIX file calls; says nothing on the console.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class DurableFile {
public:
    static constexpr const char* kPartSuffix = ".part";  // the end of a partial file's name
    static constexpr int kMaxNameTries = 10000;          // " (2)" .. before giving up on a crowded folder

    // Puts `bytes` at `path`, replacing the file there in one step; false, with the reason.
    static bool Replace(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error);
    // Puts `bytes` in `folder` (made when missing) under `fileName` or, when that is taken, the
    // first free suffixed name; the path written, or empty with the reason. The name must be
    // plain: no folders, nothing that climbs out.
    static std::string WriteNew(const std::string& folder, const std::string& fileName,
                                const std::vector<std::uint8_t>& bytes, std::string& error);
    // Removes the partial files (names ending in kPartSuffix) left in `folder` by writes that
    // never ended; how many. Only for folders the program keeps for itself.
    static int RemoveLeftovers(const std::string& folder);
    // Whether the name is a plain file name (not empty, ".", "..", and without '/' or NUL).
    static bool IsPlainName(const std::string& name);
};

}  // namespace engine
