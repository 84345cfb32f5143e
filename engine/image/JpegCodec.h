// JPEG encoding and decoding with libjpeg-turbo. JPEG has no alpha: encoding drops it,
// decoding gives 8-bit RGB.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/image/Image.h"

namespace engine {

class JpegCodec {
public:
    static constexpr int kDefaultQuality = 75;  // 1..100

    // The JPEG file bytes for the image; empty on failure.
    static std::vector<std::uint8_t> Encode(const Image& image, int quality = kDefaultQuality);
    // The picture in the bytes, or nothing with the reason in `error`.
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    static bool IsJpeg(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
