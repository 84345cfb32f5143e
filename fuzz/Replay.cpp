// fuzz_replay TARGET PATH...: feeds the target every file named, every file under each folder
// named, and every path listed (one a line) in a file named @LIST. Each file is one input, as
// libFuzzer would hand it over. Fails when the target is unknown or no input was found; a
// fault in the target ends the run through the sanitizers.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace woolfuzz {
namespace {

void Collect(const std::filesystem::path& path, std::vector<std::filesystem::path>& inputs) {
    namespace fs = std::filesystem;
    const std::string text = path.string();
    if (text.starts_with('@')) {
        std::ifstream list(text.substr(1));
        for (std::string line; std::getline(list, line);) {
            if (!line.empty()) Collect(line, inputs);
        }
        return;
    }
    std::error_code error;
    if (fs::is_directory(path, error)) {
        for (const auto& entry : fs::recursive_directory_iterator(path, error)) {
            if (entry.is_regular_file(error)) inputs.push_back(entry.path());
        }
    } else if (fs::is_regular_file(path, error)) {
        inputs.push_back(path);
    }
}

}  // namespace

}  // namespace woolfuzz

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET PATH...\n");
        return 2;
    }
    const woolfuzz::TargetFunction target = woolfuzz::FindTarget(argv[1]);
    if (!target) {
        std::fprintf(stderr, "fuzz_replay: no target '%s'\n", argv[1]);
        return 2;
    }
    std::vector<std::filesystem::path> inputs;
    for (int i = 2; i < argc; ++i) woolfuzz::Collect(argv[i], inputs);
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "fuzz_replay: no inputs for '%s'\n", argv[1]);
        return 1;
    }
    for (const auto& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "fuzz_replay %s: %s (%zu bytes)\n", argv[1], input.string().c_str(), bytes.size());
        target(bytes.data(), bytes.size());
    }
    std::fprintf(stderr, "fuzz_replay %s: %zu inputs read without a fault\n", argv[1], inputs.size());
    return 0;
}
