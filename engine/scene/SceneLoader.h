// Reads scene and template files (JSON) into objects.
//
// A scene file: {"objects": [ <object>, ... ]}. A template file: one <object> (or a scene
// file with one top-level object). An <object>:
//   {"name": "Head", "active": true, "layer": 9, "tag": "Untagged", "persistent": false,
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees) or [x, y, z, w],
//    "scale": [x, y, z],
//    "components": [{"type": "SpriteRenderer", "enabled": true, "<field>": <value>, ...}],
//    "children": [ <object>, ... ]}
// or an instance of a template with its own placement and field overrides:
//   {"template": "Prefabs/Ball", "name": "...", "position": [...],
//    "set": {"SpriteRenderer": {"color": "#ff0000"}, "Child/Path:Type": {...}},
//    "components": [...], "children": [...]}
// Field values follow FieldTraits.h. Bad values give one console line naming the file, the
// object path and the field; the rest of the file still loads.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class ObjectStore;

class SceneLoader {
public:
    // Parses a file; on failure one console line and false.
    static bool ParseFile(const std::string& file, nlohmann::json& out);
    // Builds the objects of a parsed scene into the store (the running world: their
    // components wake once every reference is resolved). Returns the top-level objects.
    static std::vector<GameObject*> Build(const nlohmann::json& scene, const std::string& label, ObjectStore& store);
    // Loads a template file into its own store; nullptr (and a line) when it cannot.
    static GameObject* LoadTemplateFile(const std::string& file, ObjectStore& store);
};

}  // namespace engine
