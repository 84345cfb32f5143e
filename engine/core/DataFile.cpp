#include "engine/core/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

std::nullopt_t Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

// Closes the descriptor when the read is over, whichever way it ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<std::string> DataFile::Read(const std::string& path, std::string* error) {
    // c_str would end at the NUL, and open would then reach a different, shorter path.
    if (path.find('\0') != std::string::npos) return Fail(error, "the path holds a NUL byte");
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer. The checks below use the
    // descriptor, so the file examined is the very one read.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (file.fd < 0) return Fail(error, std::strerror(errno));
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return Fail(error, std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return Fail(error, "a folder, not a file");
    if (!S_ISREG(info.st_mode)) return Fail(error, "not a regular file");
    if (static_cast<std::size_t>(info.st_size) > MaxBytes) {
        return Fail(error, "larger than " + std::to_string(MaxBytes >> 20) + " MB");
    }
    // The size is fixed here: bytes appended later are not read, and a file that shrinks is cut to
    // what arrived.
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        // One read may return fewer bytes than asked, so each pass goes on from where the last
        // ended.
        const ssize_t n = ::read(file.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fail(error, std::strerror(errno));
        if (n == 0) break;  // the file shrank while being read
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

bool DataFile::NestsWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            depth = depth > 0 ? depth - 1 : 0;
        } else if (c == '"') {
            // Brackets inside a string are text; a backslash hides the character after it.
            for (++i; i < text.size() && text[i] != '"'; ++i) i += text[i] == '\\';
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n' && text[i] != '\r') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            if (end == std::string_view::npos) return true;  // an open comment: the parse refuses the text
            i = end + 1;
        }
    }
    return true;
}

std::optional<nlohmann::json> DataFile::ParseJson(std::string_view text, std::string* error) {
    // The nesting is measured before the parse, so the parse itself needs no callback: with one,
    // the JSON library walks a container's members again as it closes, and a long list of
    // siblings takes time growing with the square of its length.
    if (!NestsWithin(text, MaxJsonDepth)) {
        // Built up in steps: GCC 12 warns falsely about the one-line concatenation when optimising.
        std::string reason = "nested deeper than ";
        reason += std::to_string(MaxJsonDepth);
        reason += " levels";
        return Fail(error, reason);
    }
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (parsed.is_discarded()) return Fail(error, "not valid JSON");
    return parsed;
}

bool DataFile::NumberWithin(const nlohmann::json& number, double lowest, double highest) {
    // Unsigned values also answer true to is_number_integer, so they are taken first: 2^63 read as
    // a signed number would turn negative.
    if (number.is_number_unsigned()) return static_cast<double>(number.get<std::uint64_t>()) <= highest;
    if (number.is_number_integer()) {
        const auto v = static_cast<double>(number.get<std::int64_t>());
        return v >= lowest && v <= highest;
    }
    // The value must already be known to be a number, since get throws on a string or an object.
    const double v = number.get<double>();
    return std::isfinite(v) && v >= lowest && v <= highest;
}

std::optional<nlohmann::json> DataFile::ReadJson(const std::string& path, std::string* error) {
    std::optional<std::string> text = Read(path, error);
    if (!text) return std::nullopt;
    return ParseJson(*text, error);
}

}  // namespace engine
