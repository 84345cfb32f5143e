// Reading pictures from files and bytes whatever their kind (PNG or JPEG, told apart by their
// first bytes, not by the file name), and writing files in one piece.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/image/Image.h"

namespace engine {

class ImageFile {
public:
    // Decodes PNG or JPEG bytes; nothing, with the reason in `error`, otherwise (also when the
    // header declares a picture above MaxPictureSide or MaxPicturePixels, see Image.h).
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // Reads and decodes a file; nothing, with the reason in `error`, when it cannot.
    static std::optional<Image> Load(const std::string& path, std::string* error = nullptr);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path, std::string* error = nullptr);
    // Replaces the file with the bytes; false, with the reason in `error`, when it cannot.
    static bool WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace engine
