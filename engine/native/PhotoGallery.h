// Saving pictures where the user keeps photos: on the desktop a folder of the game's inside
// the Pictures folder (see UserFolders). A picture never replaces another: a name already
// taken gets " (2)", " (3)", ... before its extension.
#pragma once

#include <functional>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture;

class PhotoGallery {
public:
    // Writes the texture as PNG to Pictures/<album>/<fileName>. `done` gets whether it was
    // saved and the file's path (or the reason it was not); it is called before returning.
    static void SaveImage(const Texture& texture, const std::string& album, const std::string& fileName,
                          const std::function<void(bool saved, const std::string& pathOrError)>& done = {});
    // Writes the bytes to a new file in `folder` named after `fileName`, never over another
    // file; the path written, or empty with the reason in `error`.
    static std::string WriteNewFile(const std::string& folder, const std::string& fileName,
                                    const std::vector<std::uint8_t>& bytes, std::string& error);
};

}  // namespace engine
