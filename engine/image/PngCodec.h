// PNG encoding and decoding with libpng. Encoding favours speed over size (zlib level 1 and
// a single row filter): a screen capture is written while the player waits. Decoding accepts
// every PNG colour type and bit depth and gives 8-bit RGBA.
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
    static bool IsPng(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
