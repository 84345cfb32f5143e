/*
 * Picks the codec for picture bytes and moves whole files between disk and memory. Load is
 * ReadBytes followed by Decode, and both get the caller's error pointer, so the step that fails
 * gives the reason.
 */
#include "engine/image/ImageFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/DataFile.h"
#include "engine/image/JpegCodec.h"
#include "engine/image/PngCodec.h"

namespace engine {

std::optional<Image> ImageFile::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    // The order of the two tests is free: a PNG begins with 0x89 and a JPEG with 0xFF, so no bytes
    // match both.
    if (PngCodec::IsPng(bytes)) return PngCodec::Decode(bytes, error);
    if (JpegCodec::IsJpeg(bytes)) return JpegCodec::Decode(bytes, error);
    if (error) *error = bytes.empty() ? "the file is empty" : "neither a PNG nor a JPEG picture";
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ImageFile::ReadBytes(const std::string& path, std::string* error) {
    const std::optional<std::string> text = DataFile::Read(path, error);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<Image> ImageFile::Load(const std::string& path, std::string* error) {
    auto bytes = ReadBytes(path, error);
    if (!bytes) return std::nullopt;
    return Decode(*bytes, error);
}

bool ImageFile::WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, and a full disk may show only then; closed before
    // the test below, that failure counts too.
    if (out) out.close();
    if (!out) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace engine
