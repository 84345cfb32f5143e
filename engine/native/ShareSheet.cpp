#include "engine/native/ShareSheet.h"

#include <filesystem>

#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/native/PhotoGallery.h"
#include "engine/render/Texture.h"

namespace engine {
namespace fs = std::filesystem;

void ShareSheet::AddImage(const Texture& texture) {
    if (texture.width() > 0 && texture.height() > 0) jpeg_ = texture.EncodeToJPG();
    if (jpeg_.empty()) Console::LogWarning("ShareSheet: the picture could not be encoded; sharing the text only");
}

std::string_view ShareSheet::ResultName(ShareResult result) {
    switch (result) {
        case ShareResult::Cancelled: return "Cancelled";
        case ShareResult::Done: return "Done";
        case ShareResult::Unknown: break;
    }
    return "Unknown";
}

std::string ShareSheet::Folder() {
    return (fs::path(PhotoGallery::AlbumFolder(Application::productName())) / kFolderName).string();
}

}  // namespace engine
