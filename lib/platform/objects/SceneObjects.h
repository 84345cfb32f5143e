// Finding scene objects by name in the engine's object hierarchy, listing and destroying
// children, setting layers and printing an object's path. The library's services find their
// persistent runtime objects again with FindAnywhere after each scene load.
//
// Names are compared exactly (case-sensitive) unless pattern matching is asked for: then
// the name is a wildcard pattern ("*" any run of characters, "?" any one character) found
// anywhere in the object's name, not anchored ("Btn" matches "MyBtn1").
// Searches that find nothing return nullptr and, unless silent, say so on the engine console.
// Every operation taking a start object has a form for the object and one for its transform.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace lib {

class SceneObjects {
public:
    // Every loaded hierarchy, active or inactive, templates included.
    static engine::GameObject* FindAnywhere(std::string_view named, bool silent = false);

    // A "/"-separated path below the start; each segment is searched at any depth below the
    // object the previous segment found.
    static engine::GameObject* FindNested(const engine::GameObject* start, std::string_view named, bool silent = false,
                                          bool patternMatch = false);
    static engine::GameObject* FindNested(const engine::Transform* start, std::string_view named, bool silent = false,
                                          bool patternMatch = false);

    // Depth-first, pre-order search below the node; never logs.
    static engine::Transform* FindInChildren(const engine::Transform* node, std::string_view named, bool patternMatch);

    static engine::GameObject* FindInImmediateChildren(const engine::GameObject* start, std::string_view named,
                                                       bool silent = false);
    static engine::Transform* FindInImmediateChildren(const engine::Transform* start, std::string_view named,
                                                      bool silent = false);

    // The nearest ancestor with that exact name; the start itself is not compared.
    static engine::GameObject* FindInParents(const engine::GameObject* start, std::string_view named,
                                             bool silent = false);
    static engine::GameObject* FindInParents(const engine::Transform* start, std::string_view named,
                                             bool silent = false);

    // Every loaded object with that exact name, in the engine's order.
    static std::vector<engine::GameObject*> FindAll(std::string_view named);

    // "/Root/Child/Object"; "null" for no object.
    static std::string FullPath(const engine::GameObject* start);
    static std::string FullPath(const engine::Transform* start);

    // The layer of the object and of every descendant, active or not.
    static void SetLayer(engine::GameObject* object, int layerNumber);
    // The same with the layer of that name; an unknown name is reported and changes nothing.
    static void SetLayer(engine::GameObject* object, std::string_view layerName);

    static std::vector<engine::GameObject*> FindChildren(const engine::GameObject* start,
                                                         std::string_view nameStartsWith);
    static std::vector<engine::GameObject*> FindChildren(const engine::Transform* start,
                                                         std::string_view nameStartsWith);
    // Every descendant, depth-first pre-order.
    static std::vector<engine::GameObject*> FindAllChildren(const engine::GameObject* start);
    static std::vector<engine::GameObject*> FindAllChildren(const engine::Transform* start);
    // Destroys (at the end of the frame) every direct child whose name begins with the prefix.
    static void DestroyAllChildren(const engine::GameObject* start, std::string_view nameStartsWith = {});
    static void DestroyAllChildren(const engine::Transform* start, std::string_view nameStartsWith = {});
};

}  // namespace lib
