#include "engine/native/PhotoGallery.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/core/Console.h"
#include "engine/native/UserFolders.h"
#include "engine/render/Texture.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr int kMaxNameTries = 10000;  // " (2)" .. before giving up on a crowded folder

// A plain file name: no folders, nothing that climbs out of the album.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

std::string PhotoGallery::WriteNewFile(const std::string& folder, const std::string& fileName,
                                       const std::vector<std::uint8_t>& bytes, std::string& error) {
    if (!IsPlainName(fileName)) {
        error = "not a plain file name: '" + fileName + "'";
        return {};
    }
    std::error_code made;
    fs::create_directories(folder, made);
    const fs::path base(fileName);
    for (int n = 1; n <= kMaxNameTries; ++n) {
        const std::string name = n == 1 ? fileName
                                        : base.stem().string() + " (" + std::to_string(n) + ")" + base.extension().string();
        const std::string path = (fs::path(folder) / name).string();
        // "x": create only, so a picture that appears meanwhile is never overwritten either.
        std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wbx"), &std::fclose);
        if (!file) {
            if (errno == EEXIST) continue;
            error = "cannot write " + path + ": " + std::strerror(errno);
            return {};
        }
        const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
        if (!written || std::fflush(file.get()) != 0) {
            error = "cannot write " + path + ": " + std::strerror(errno);
            file.reset();
            fs::remove(path, made);
            return {};
        }
        return path;
    }
    error = "too many pictures named " + fileName + " in " + folder;
    return {};
}

void PhotoGallery::SaveImage(const Texture& texture, const std::string& album, const std::string& fileName,
                             const std::function<void(bool, const std::string&)>& done) {
    std::string error;
    std::string path;
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    if (png.empty()) {
        error = "the picture could not be encoded";
    } else if (!IsPlainName(album)) {
        error = "not a plain album name: '" + album + "'";
    } else {
        path = WriteNewFile((fs::path(UserFolders::Pictures()) / album).string(), fileName, png, error);
    }
    if (path.empty()) Console::LogWarning("PhotoGallery: " + error);
    else UserFolders::HandOver(path);
    if (done) done(!path.empty(), path.empty() ? error : path);
}

}  // namespace engine
