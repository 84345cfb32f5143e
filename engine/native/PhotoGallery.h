// Saving pictures where the user keeps photos: on the desktop a folder of the game's inside
// the Pictures folder (see UserFolders). A picture never replaces another: a name already
// taken gets " (2)", " (3)", ... before its extension; it is written whole or not at all
// (DurableFile).
#pragma once

#include <functional>
#include <string>

namespace engine {

class Texture;

class PhotoGallery {
public:
    // Writes the texture as PNG to Pictures/<album>/<fileName>. `done` gets whether it was
    // saved and the file's path (or the reason it was not); it is called before returning.
    static void SaveImage(const Texture& texture, const std::string& album, const std::string& fileName,
                          const std::function<void(bool saved, const std::string& pathOrError)>& done = {});
    // The album's folder, Pictures/<album>.
    static std::string AlbumFolder(const std::string& album);
};

}  // namespace engine
