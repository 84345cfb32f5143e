// Scenes by name: "menu" is assets/scenes/menu.json in the runtime folder, or a path
// to a scene file. Loading replaces every object not marked to survive, at the end of the
// frame (LoadScene) or at once (LoadSceneNow, for start-up and tests).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class SceneManager {
public:
    // Loads at the end of this frame. False (and a line) when there is no such scene.
    static bool LoadScene(const std::string& nameOrPath);
    // Loads now. False (and a line) when the file is missing or not valid JSON; the current
    // scene then stays.
    static bool LoadSceneNow(const std::string& nameOrPath);
    static const std::string& activeSceneName();
    // The scene file for a name or path, or empty.
    static std::string ResolveSceneFile(const std::string& nameOrPath);

    using LoadedListener = std::function<void(const std::string& sceneName)>;
    static int AddSceneLoadedListener(LoadedListener listener);
    static void RemoveSceneLoadedListener(int id);

    // Every object loaded: the world's, active or not, and those of loaded templates.
    static std::vector<GameObject*> AllObjects(bool includeTemplates = true);
};

// The engine's scene bookkeeping.
class SceneState {
public:
    std::string activeName;
    std::string pendingLoad;
    std::map<int, SceneManager::LoadedListener> listeners;
    int nextListener = 1;
    // Carries out a load asked for during the frame.
    void ProcessPending();
};

}  // namespace engine
