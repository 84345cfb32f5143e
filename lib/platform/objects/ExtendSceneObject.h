// The most used scene-object searches in a form whose first argument is the object itself,
// so that calls read like operations of the object: ExtendSceneObject::FindChild(page, "Panel/Button").
// Each forwards to SceneObjects with the same arguments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/platform/objects/SceneObjects.h"

namespace lib {

// Holds no state and adds no checks of its own: null objects, names that aren't found and logging
// are handled by SceneObjects, so a change of behaviour there shows here too. Default arguments
// are the exception. They are set here and passed on explicitly, so changing a default in
// SceneObjects leaves these calls as they were.
class ExtendSceneObject {
public:
    // Despite the name, the match may lie at any depth, and a "/" in the name starts a further
    // search below the object just found.
    static engine::GameObject* FindChild(const engine::GameObject* startFrom, std::string_view named,
                                         bool silent = false, bool patternMatch = false) {
        return SceneObjects::FindNested(startFrom, named, silent, patternMatch);
    }
    static engine::GameObject* FindInImmediateChildren(const engine::GameObject* startFrom, std::string_view named,
                                                       bool silent = false) {
        return SceneObjects::FindInImmediateChildren(startFrom, named, silent);
    }
    static engine::GameObject* FindInParents(const engine::GameObject* startFrom, std::string_view named,
                                             bool silent = false) {
        return SceneObjects::FindInParents(startFrom, named, silent);
    }
    // Direct children only; without a prefix all of them are listed.
    static std::vector<engine::GameObject*> Children(const engine::GameObject* sceneobject,
                                                     std::string_view nameStartsWith = {}) {
        return SceneObjects::FindChildren(sceneobject, nameStartsWith);
    }
    static std::vector<engine::GameObject*> AllChildren(const engine::GameObject* sceneobject) {
        return SceneObjects::FindAllChildren(sceneobject);
    }
    static void SetLayer(engine::GameObject* go, int layerNumber) { SceneObjects::SetLayer(go, layerNumber); }
    static void SetLayer(engine::GameObject* go, std::string_view layerName) { SceneObjects::SetLayer(go, layerName); }
    // The children still exist until the end of the frame, so listing them straight afterwards can
    // still return them.
    static void DestroyAllChildren(const engine::GameObject* sceneobject, std::string_view nameStartsWith = {}) {
        SceneObjects::DestroyAllChildren(sceneobject, nameStartsWith);
    }
    static std::string Path(const engine::GameObject* sceneObject) { return SceneObjects::FullPath(sceneObject); }
};

}  // namespace lib
