// The share sheet: a text and a picture (as JPEG), with an animated picture beside it when
// there is one, handed to the system to share. On the desktop all are written to
// Pictures/<product>/Shared, where the user can find them, and the picture is opened with
// the desktop's handler when there is one. Each is a new file, written whole or not at all
// (DurableFile). The sheet then closes with Done, or with Cancelled when the files could not
// be written or the handler failed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Texture;

enum class ShareResult { Unknown, Cancelled, Done };

class ShareSheet {
public:
    static constexpr const char* kFolderName = "Shared";
    static constexpr const char* kBaseName = "Shared picture";

    void SetText(std::string text) { text_ = std::move(text); }
    // Encodes the texture as JPEG now; an empty texture adds nothing.
    void AddImage(const Texture& texture);
    bool hasImage() const { return !jpeg_.empty(); }
    // An animated WebP picture shared beside it (the desktop writes it beside the picture;
    // the browser build makes none).
    void AddAnimation(std::vector<std::uint8_t> webp) { webp_ = std::move(webp); }
    // Shows the sheet; `closed` gets the result on the main thread (at once when nothing is
    // left to wait for, else at the start of the frame the handler ends in).
    void Show(std::function<void(ShareResult)> closed);

    static std::string_view ResultName(ShareResult result);
    // Where the desktop's shared files go: Pictures/<product>/Shared.
    static std::string Folder();

private:
    std::string text_;
    std::vector<std::uint8_t> jpeg_;
    std::vector<std::uint8_t> webp_;
};

}  // namespace engine
