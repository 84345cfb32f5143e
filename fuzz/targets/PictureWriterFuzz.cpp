// The saved picture's writer: the bytes (a picture's worth of data, whatever it holds) are
// written as a new file under a name the input also chooses, and over a fixed file; each must
// read back byte for byte, and no partial file may stay behind.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "FuzzTarget.h"
#include "FuzzEngine.h"
#include "engine/application/Application.h"
#include "engine/core/DurableFile.h"

namespace {

std::vector<std::uint8_t> ReadBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

WOOL_FUZZ_TARGET(picture_writer) {
    woolfuzz::FuzzEngine::Get();
    namespace fs = std::filesystem;
    // The first line names the file; the rest is its bytes.
    const std::string_view text = woolfuzz::Text(data, size);
    const std::size_t line = std::min(text.find('\n'), text.size());
    const std::string name(text.substr(0, std::min<std::size_t>(line, 200)));
    const std::vector<std::uint8_t> bytes(data + std::min(line + 1, size), data + size);
    const fs::path folder = fs::path(engine::Application::persistentDataPath()) / "pictures";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder, ignored);
    std::string error;
    std::set<fs::path> written;
    for (int round = 0; round < 2; ++round) {  // the second finds the name taken
        const std::string path = engine::DurableFile::WriteNew(folder.string(), name, bytes, error);
        if (path.empty() != !engine::DurableFile::IsPlainName(name)) __builtin_trap();
        if (path.empty()) continue;
        if (fs::path(path).parent_path() != folder || ReadBack(path) != bytes) __builtin_trap();
        if (!written.insert(path).second) __builtin_trap();  // the second took a name of its own
    }
    const fs::path fixed = folder / "latest.png";
    if (!engine::DurableFile::Replace(fixed.string(), bytes, error) || ReadBack(fixed.string()) != bytes) __builtin_trap();
    written.insert(fixed);
    // Nothing else: no partial file stays behind.
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (!written.count(entry.path())) __builtin_trap();
    }
    fs::remove_all(folder, ignored);
}
