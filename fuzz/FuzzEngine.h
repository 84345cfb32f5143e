// A headless engine shared by every input a fuzz target is fed: made on first use, with its
// own data folder and runtime folder (removed at exit), so that a target can load scenes,
// templates and resources the way the game does without touching the user's files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace woolfuzz {

class FuzzEngine {
public:
    // The engine, made on the first call.
    static engine::Engine& Get();
    // Writes the bytes to a file under the runtime folder's resources ("Fuzz/input.json").
    static std::string WriteResource(const std::string& relativePath, std::string_view bytes);
    // Writes the bytes to a file in the data folder; returns its path.
    static std::string WriteDataFile(const std::string& name, std::string_view bytes);
    // Forgets every loaded resource and every object of the scene, ready for the next input.
    static void Clear();
};

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace woolfuzz
