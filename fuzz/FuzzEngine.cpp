/*
 * Keeps one headless engine and its temporary folders alive for the whole process. Get and the two
 * writers go through TheHolder, whose first call builds both; Clear works on the global scene and
 * resources instead. A target writes its input, loads it by name or path and then calls Clear, so
 * that one input does not carry over into the next.
 */
#include "FuzzEngine.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/ServiceResets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace woolfuzz {
namespace {
namespace fs = std::filesystem;

struct Holder {
    std::string root;
    std::unique_ptr<engine::Engine> engine;

    Holder() {
        std::string pattern = (fs::temp_directory_path() / "woolgame-fuzz-XXXXXX").string();
        root = mkdtemp(pattern.data()) ? pattern : std::string();
        for (const char* folder : {"data", "runtime/resources", "runtime/scenes", "runtime/streaming"}) {
            fs::create_directories(fs::path(root) / folder);
        }
        engine::ServiceResets::ResetAll();
        engine::EngineOptions options;
        options.headless = true;
        options.dataDir = (fs::path(root) / "data").string();
        options.runtimeDir = (fs::path(root) / "runtime").string();
        engine = std::make_unique<engine::Engine>(options);
    }
    ~Holder() {
        // The engine must go before its folders are removed; left to the member's own destructor,
        // it would go after them.
        engine.reset();
        std::error_code error;
        if (!root.empty()) fs::remove_all(root, error);
    }
};

Holder& TheHolder() {
    static Holder holder;
    return holder;
}

std::string WriteFile(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // The stream is a temporary that closes at the end of this statement, so its data is flushed
    // before the path is returned.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
}

}  // namespace

engine::Engine& FuzzEngine::Get() { return *TheHolder().engine; }

std::string FuzzEngine::WriteResource(const std::string& relativePath, std::string_view bytes) {
    return WriteFile(fs::path(TheHolder().root) / "runtime/resources" / relativePath, bytes);
}

std::string FuzzEngine::WriteDataFile(const std::string& name, std::string_view bytes) {
    return WriteFile(fs::path(TheHolder().root) / "data" / name, bytes);
}

void FuzzEngine::Clear() {
    // Roots are gathered before the first is destroyed, so the scene does not change during the
    // walk. With A, its child B, and C, the list holds A and C.
    std::vector<engine::GameObject*> roots;
    for (engine::GameObject* object : engine::SceneManager::AllObjects(/*includeTemplates=*/false)) {
        if (!object->transform()->parent()) roots.push_back(object);
    }
    for (engine::GameObject* root : roots) engine::Object::DestroyImmediate(root);
    engine::Resources::UnloadAll();
}

}  // namespace woolfuzz
