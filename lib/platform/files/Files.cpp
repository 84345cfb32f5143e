/*
 * Copies a directory tree by handling one level at a time: files first, then a recursive call for
 * each subdirectory. CopyContents checks both ends and hands over to the recursive step, which
 * creates target directories as it descends.
 */
#include "lib/platform/files/Files.h"

#include <filesystem>
#include <system_error>

#include "lib/diagnostics/log/DevLog.h"

namespace lib {

namespace fs = std::filesystem;

void Files::CopyContents(const std::string& sourcePath, const std::string& destinationPath) {
    std::error_code error;
    if (!fs::is_directory(sourcePath, error)) {
        DevLog::Log("Files.CopyContents: Source does not exist: " + sourcePath);
        return;
    }
    if (!fs::is_directory(destinationPath, error)) {
        DevLog::Log("Files.CopyContents: Destination does not exist: " + destinationPath);
        return;
    }
    CopyContentsRecursively(sourcePath, destinationPath);
}

void Files::CopyContentsRecursively(const std::string& source, const std::string& destination) {
    std::error_code error;
    fs::create_directories(destination, error);
    // Subdirectories are set aside until the loop ends, so the directory iterator is closed before
    // the descent and nested levels do not each hold one open.
    std::vector<fs::path> subdirectories;
    for (const fs::directory_entry& entry : fs::directory_iterator(source, error)) {
        const fs::path target = fs::path(destination) / entry.path().filename();
        if (entry.is_directory(error)) {
            subdirectories.push_back(entry.path());
        } else if (!fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, error)) {
            // A failed file is logged and the loop goes on, so one failure does not stop the rest.
            DevLog::Log("Files.CopyContentsRecursively: Could not copy " + entry.path().string() + ": " +
                          error.message());
        }
    }
    for (const fs::path& subdirectory : subdirectories) {
        CopyContentsRecursively(subdirectory.string(), (fs::path(destination) / subdirectory.filename()).string());
    }
}

}  // namespace lib
