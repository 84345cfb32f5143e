// Scene files (--scene FILE and the scenes folder) and template files of the resources
// folder, built into the running world as the game builds them.
#include "FuzzTarget.h"
#include "FuzzEngine.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
}  // namespace

WOOL_FUZZ_TARGET(scene) {
    engine::Engine& engine = woolfuzz::FuzzEngine::Get();
    const std::string file = woolfuzz::FuzzEngine::WriteDataFile("scene.json", woolfuzz::Text(data, size));
    engine::SceneManager::LoadSceneNow(file);
    engine.RunFrames(1, kFrameSeconds);
    woolfuzz::FuzzEngine::Clear();
}

// The input is the template "Fuzz/Template"; it may include itself or point at itself.
WOOL_FUZZ_TARGET(template) {
    engine::Engine& engine = woolfuzz::FuzzEngine::Get();
    woolfuzz::FuzzEngine::WriteResource("Fuzz/Template.json", woolfuzz::Text(data, size));
    if (engine::GameObject* root = engine::Resources::LoadTemplate("Fuzz/Template", /*quiet=*/true)) {
        engine::Instantiate(*root);
        engine.RunFrames(1, kFrameSeconds);
    }
    woolfuzz::FuzzEngine::Clear();
}
