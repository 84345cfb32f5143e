/*
 * Shares a text and an optional picture by writing them as files into one folder and opening the
 * picture. AddImage keeps encoded bytes, so Show needs no texture. Show writes the picture first,
 * because the text file takes its name, and the result reaches the caller through one callback.
 */
#include "engine/native/ShareSheet.h"

#include <filesystem>

#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/core/DurableFile.h"
#include "engine/native/DesktopOpener.h"
#include "engine/native/PhotoGallery.h"
#include "engine/render/Texture.h"

namespace engine {
namespace fs = std::filesystem;

void ShareSheet::AddImage(const Texture& texture) {
    // A texture without area leaves jpeg_ as it was; a failed encoding empties it, and Show then
    // writes the text alone.
    if (texture.width() > 0 && texture.height() > 0) jpeg_ = texture.EncodeToJPG();
    if (jpeg_.empty()) Console::LogWarning("ShareSheet: the picture could not be encoded; sharing the text only");
}

std::string_view ShareSheet::ResultName(ShareResult result) {
    switch (result) {
        case ShareResult::Cancelled: return "Cancelled";
        case ShareResult::Done: return "Done";
        case ShareResult::Unknown: break;
    }
    // Reached for Unknown and for a number outside the enum; without a default case the compiler
    // can point out a new result left unnamed.
    return "Unknown";
}

std::string ShareSheet::Folder() {
    return (fs::path(PhotoGallery::AlbumFolder(Application::productName())) / kFolderName).string();
}

void ShareSheet::Show(std::function<void(ShareResult)> closed) {
    auto finish = [closed](ShareResult result) {
        if (closed) closed(result);
    };
    const std::string folder = Folder();
    std::string error;
    std::string picture;
    if (hasImage()) {
        picture = DurableFile::WriteNew(folder, std::string(kBaseName) + ".jpg", jpeg_, error);
        if (picture.empty()) {
            Console::LogWarning("ShareSheet: " + error);
            return finish(ShareResult::Cancelled);
        }
    }
    // The picture's final name counts, not the one asked for: "Shared picture (2).jpg" gives
    // "Shared picture (2).txt", which keeps the pair recognisable.
    const std::string textName = (picture.empty() ? std::string(kBaseName) : fs::path(picture).stem().string()) + ".txt";
    const std::vector<std::uint8_t> textBytes(text_.begin(), text_.end());
    const std::string textFile = DurableFile::WriteNew(folder, textName, textBytes, error);
    if (textFile.empty()) {
        Console::LogWarning("ShareSheet: " + error);
        return finish(ShareResult::Cancelled);
    }
    Console::Log("ShareSheet: shared in " + folder);
    if (picture.empty() || DesktopOpener::Program().empty()) return finish(ShareResult::Done);
    const bool started = DesktopOpener::Open(picture, [finish](bool opened) {
        finish(opened ? ShareResult::Done : ShareResult::Cancelled);
    });
    if (!started) finish(ShareResult::Cancelled);
}

}  // namespace engine
