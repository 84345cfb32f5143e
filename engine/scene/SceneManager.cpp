/*
 * Finds scene files by name or path and swaps the running world's objects for those of a new
 * scene. LoadScene only records the request in the shared SceneState; ProcessPending later carries
 * it out through LoadSceneNow, which does the actual exchange and then tells the listeners.
 */
#include "engine/scene/SceneManager.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/EngineParts.h"
#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

static SceneState& State() { return *EngineParts::Current().scenes; }

std::string SceneManager::ResolveSceneFile(const std::string& nameOrPath) {
    namespace fs = std::filesystem;
    // With an error code, is_regular_file returns false on a file system error instead of
    // throwing.
    std::error_code error;
    if (nameOrPath.empty()) return {};
    // "menu" is looked up in the scenes folder, while "menu.json" or "levels/menu" is taken as a
    // path exactly as given.
    if (nameOrPath.find('/') != std::string::npos || nameOrPath.ends_with(".json")) {
        return fs::is_regular_file(nameOrPath, error) ? nameOrPath : std::string();
    }
    const fs::path named = fs::path(Application::scenesPath()) / (nameOrPath + ".json");
    return fs::is_regular_file(named, error) ? named.string() : std::string();
}

static std::string SceneName(const std::string& nameOrPath) {
    return std::filesystem::path(nameOrPath).stem().string();
}

bool SceneManager::LoadScene(const std::string& nameOrPath) {
    if (ResolveSceneFile(nameOrPath).empty()) {
        Console::LogError("Scene '" + nameOrPath + "' couldn't be loaded: no such scene file");
        return false;
    }
    // A second request before the pending one is processed replaces it.
    State().pendingLoad = nameOrPath;
    return true;
}

bool SceneManager::LoadSceneNow(const std::string& nameOrPath) {
    const std::string file = ResolveSceneFile(nameOrPath);
    if (file.empty()) {
        Console::LogError("Scene '" + nameOrPath + "' couldn't be loaded: no such scene file");
        return false;
    }
    nlohmann::json parsed;
    // Parsed before anything is torn down, so a broken file leaves the current scene intact.
    if (!SceneLoader::ParseFile(file, parsed)) return false;

    const EngineParts& engine = EngineParts::Current();
    // Called while the leaving objects still exist.
    engine.sceneUnloading();
    World& world = *engine.world;
    std::vector<GameObject*> leaving = world.Roots();
    // Only roots are asked; a child stays or goes with its root.
    std::erase_if(leaving, [](GameObject* root) { return root->survivesSceneLoad(); });
    world.DestroyNow(leaving);
    // The scene's own components, created while it is built, already see it as the active one.
    SceneState& state = State();
    state.activeName = SceneName(nameOrPath);
    SceneLoader::Build(parsed, file, world);
    // Iterates over a copy, so a listener may add or remove listeners while being called.
    const auto listeners = state.listeners;
    for (const auto& [id, listener] : listeners) listener(state.activeName);
    return true;
}

void SceneState::ProcessPending() {
    if (pendingLoad.empty()) return;
    // Emptied before loading, so a LoadScene call made during the load stays pending for the next
    // round.
    const std::string scene = std::move(pendingLoad);
    pendingLoad.clear();
    SceneManager::LoadSceneNow(scene);
}

const std::string& SceneManager::activeSceneName() { return State().activeName; }

int SceneManager::AddSceneLoadedListener(LoadedListener listener) {
    SceneState& state = State();
    // Ids count up, so the ordered map calls listeners in the order they were added.
    state.listeners[state.nextListener] = std::move(listener);
    return state.nextListener++;
}

void SceneManager::RemoveSceneLoadedListener(int id) { State().listeners.erase(id); }

std::vector<GameObject*> SceneManager::AllObjects(bool includeTemplates) {
    std::vector<GameObject*> all;
    for (const auto& o : EngineParts::Current().world->objects()) all.push_back(o.get());
    if (includeTemplates) {
        for (GameObject* root : Resources::LoadedTemplateRoots()) {
            for (const auto& o : root->store()->objects()) all.push_back(o.get());
        }
    }
    return all;
}

}  // namespace engine
