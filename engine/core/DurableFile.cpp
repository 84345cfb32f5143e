#include "engine/core/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string Reason(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// Flushes a folder's entries (a new or renamed name) to the disc.
bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
    ::close(fd);
    return synced;
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the bytes to a new partial file beside `path` and flushes it to the disc; its path,
// or empty with the reason (nothing left behind).
std::string WritePart(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::string part = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX" + DurableFile::kPartSuffix)).string();
    const int fd = ::mkostemps(part.data(), static_cast<int>(std::strlen(DurableFile::kPartSuffix)), O_CLOEXEC);
    if (fd < 0) {
        error = Reason("cannot write", path.string());
        return {};
    }
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return part;
    errno = written ? errno : writeError;
    error = Reason("cannot write", path.string());
    ::unlink(part.c_str());
    return {};
}

// Gives the finished partial file the name at `path` unless a file has it: as a second name,
// which fails on a taken one, so that a file appearing meanwhile is never overwritten; where
// the file system has no second names, by a rename after a look.
bool TakeName(const std::string& part, const std::string& path) {
    if (::link(part.c_str(), path.c_str()) == 0) {
        ::unlink(part.c_str());  // the finished file keeps its real name
        return true;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS) return false;
    struct stat taken {};
    if (::lstat(path.c_str(), &taken) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(part.c_str(), path.c_str()) == 0;
}

std::string NameWithSuffix(const fs::path& name, int n) {
    if (n == 1) return name.string();
    return name.stem().string() + " (" + std::to_string(n) + ")" + name.extension().string();
}

}  // namespace

bool DurableFile::IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool DurableFile::Replace(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    const fs::path target(path);
    const std::string part = WritePart(target, bytes, error);
    if (part.empty()) return false;
    if (::rename(part.c_str(), path.c_str()) != 0) {
        error = Reason("cannot replace", path);
        ::unlink(part.c_str());
        return false;
    }
    // Until the folder is flushed too, a power cut can bring back the old name (or none).
    if (!SyncFolder(target.parent_path().empty() ? "." : target.parent_path().string())) {
        error = "wrote " + path + " but could not flush its folder to disc: " + std::strerror(errno);
        return false;
    }
    return true;
}

std::string DurableFile::WriteNew(const std::string& folder, const std::string& fileName,
                                  const std::vector<std::uint8_t>& bytes, std::string& error) {
    if (!IsPlainName(fileName)) {
        error = "not a plain file name: '" + fileName + "'";
        return {};
    }
    std::error_code made;
    fs::create_directories(folder, made);
    const std::string part = WritePart(fs::path(folder) / fileName, bytes, error);
    if (part.empty()) return {};
    for (int n = 1; n <= kMaxNameTries; ++n) {
        const std::string path = (fs::path(folder) / NameWithSuffix(fileName, n)).string();
        if (TakeName(part, path)) {
            // The file is whole under its name either way: a folder that will not flush is
            // not worth a second copy under another name when the caller tries again.
            SyncFolder(folder);
            return path;
        }
        if (errno != EEXIST) {
            error = Reason("cannot write", path);
            ::unlink(part.c_str());
            return {};
        }
    }
    ::unlink(part.c_str());
    error = "too many pictures named " + fileName + " in " + folder;
    return {};
}

int DurableFile::RemoveLeftovers(const std::string& folder) {
    std::error_code failed;
    int removed = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failed)) {
        const std::string name = entry.path().filename().string();
        // Older builds named a partial file after its picture, without the leading dot.
        const bool partial = name.size() > std::strlen(kPartSuffix) && name.ends_with(kPartSuffix);
        std::error_code kind;
        if (partial && entry.is_regular_file(kind) && fs::remove(entry.path(), kind)) ++removed;
    }
    return removed;
}

}  // namespace engine
