// The desktop's share sheet: the files in the Pictures folder, the picture opened.
#include "engine/native/ShareSheet.h"

#include <filesystem>

#include "engine/core/Console.h"
#include "engine/core/DurableFile.h"
#include "engine/native/DesktopOpener.h"

namespace engine {
namespace fs = std::filesystem;

// Writes picture, animation and text in that order, then opens the picture. The first failed write
// ends it with Cancelled, and files already written stay in the folder.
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
    // Taken from the path really written, so the files of one share match: when "Shared
    // picture.jpg" exists, the new picture is "Shared picture (2).jpg" and the stem "Shared
    // picture (2)".
    const std::string stem = picture.empty() ? std::string(kBaseName) : fs::path(picture).stem().string();
    if (!webp_.empty() && DurableFile::WriteNew(folder, stem + ".webp", webp_, error).empty()) {
        Console::LogWarning("ShareSheet: " + error);
        return finish(ShareResult::Cancelled);
    }
    const std::string textName = stem + ".txt";
    const std::vector<std::uint8_t> textBytes(text_.begin(), text_.end());
    // The text file is written even when the text is empty.
    const std::string textFile = DurableFile::WriteNew(folder, textName, textBytes, error);
    if (textFile.empty()) {
        Console::LogWarning("ShareSheet: " + error);
        return finish(ShareResult::Cancelled);
    }
    Console::Log("ShareSheet: shared in " + folder);
    // Without a picture or an opener there is nothing to wait for, so the written files alone
    // count as Done.
    if (picture.empty() || DesktopOpener::Program().empty()) return finish(ShareResult::Done);
    // The lambda holds its own copy of finish, and with it the callback, since the opener may end
    // long after this call has returned.
    const bool started = DesktopOpener::Open(picture, [finish](bool opened) {
        finish(opened ? ShareResult::Done : ShareResult::Cancelled);
    });
    if (!started) finish(ShareResult::Cancelled);
}

}  // namespace engine
