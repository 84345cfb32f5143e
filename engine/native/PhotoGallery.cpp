/*
 * Writes a texture as a PNG file into a named album under the user's Pictures folder. Encoding,
 * the check of the album name and the writing follow in turn, and the first failure leaves its
 * reason for the callback.
 */
#include "engine/native/PhotoGallery.h"

#include <filesystem>

#include "engine/core/Console.h"
#include "engine/core/DurableFile.h"
#include "engine/native/UserFolders.h"
#include "engine/render/Texture.h"

namespace engine {
namespace fs = std::filesystem;
std::string PhotoGallery::AlbumFolder(const std::string& album) {
    return (fs::path(UserFolders::Pictures()) / album).string();
}

void PhotoGallery::SaveImage(const Texture& texture, const std::string& album, const std::string& fileName,
                             const std::function<void(bool, const std::string&)>& done) {
    std::string error;
    std::string path;
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    if (png.empty()) {
        error = "the picture could not be encoded";
    } else if (!DurableFile::IsPlainName(album)) {
        error = "not a plain album name: '" + album + "'";
    } else {
        path = DurableFile::WriteNew(AlbumFolder(album), fileName, png, error);
    }
    // An empty path is the one sign of failure, whichever step failed; error then holds the
    // reason.
    if (path.empty()) Console::LogWarning("PhotoGallery: " + error);
    if (done) done(!path.empty(), path.empty() ? error : path);
}

}  // namespace engine
