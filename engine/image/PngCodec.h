// PNG encoding and decoding with libpng. Encoding favours speed over size (zlib level 1 and
// a single row filter): a screen capture is written while the player waits. Decoding accepts
// every PNG colour type and bit depth and gives 8-bit RGBA; its header alone tells the
// picture's size, for a reader that decodes the pixels later.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/image/Image.h"

namespace engine {

class PngCodec {
public:
    // The PNG file bytes for the image (RGBA or RGB as the image is); empty on failure.
    static std::vector<std::uint8_t> Encode(const Image& image);
    // The picture in the bytes, or nothing with the reason in `error`.
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // The picture's size and format as Decode would give them, from the header alone (no
    // pixel is read); nothing, with the reason in `error`, when Decode would refuse the header.
    static std::optional<PictureSize> ReadHeader(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    static bool IsPng(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
