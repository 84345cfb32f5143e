// Loading runs in two passes: first every object and component of the file is built and
// each field read (references are only noted), then the references are resolved against
// the finished tree. Only then do the components of a live scene wake, so Awake sees its
// references in place.
#include "engine/scene/SceneLoader.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/EngineParts.h"
#include "engine/core/Console.h"
#include "engine/core/DataFile.h"
#include "engine/reflect/FieldTraits.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using nlohmann::json;

// A key outside this set is reported by ReadObjectProperties, but the object still loads.
const std::set<std::string, std::less<>> kObjectKeys = {"name",  "active",   "layer",      "tag",
                                                        "persistent", "position", "rotation", "scale",
                                                        "components", "children", "template", "set"};

// Builds objects depth first from their JSON. The shared context carries the object path and field
// that messages name, so methods set these before reading a value and clear the field afterwards.
class Builder {
public:
    Builder(LoadContext& ctx, ObjectStore& store) : ctx_(ctx), store_(store) {}

    // Returns null when the definition is not a JSON object or its template is missing. That
    // definition's whole subtree is then skipped, while its siblings still load.
    GameObject* BuildObject(const json& def, Transform* parent, const std::string& parentPath) {
        if (!def.is_object()) {
            ctx_.SetObjectPath(parentPath);
            ctx_.SetField("");
            ctx_.Error("an object must be a JSON object");
            return nullptr;
        }
        // Empty means "keep the name the template copy came with"; an object built from nothing
        // falls back to "GameObject". A name of the wrong kind is reported and leaves this default
        // in force.
        std::string name = def.contains("template") ? "" : "GameObject";
        if (def.contains("name") && !def["name"].is_string()) {
            WrongKind(parentPath, "name", "a string", def["name"]);
        } else if (def.contains("name")) {
            name = def["name"].get<std::string>();
        }
        GameObject* object = def.contains("template") ? FromTemplate(def, parentPath) : store_.NewObject(name);
        if (!object) return nullptr;
        if (!name.empty()) object->SetName(name);
        // Taken from the finished object, because a template copy may have brought its own name.
        // An object "Body" under "Player" gets the path "Player/Body".
        const std::string path = parentPath.empty() ? object->name() : parentPath + "/" + object->name();
        ctx_.SetObjectPath(path);
        // Without keeping the world position, so the local placement, whether from the template or
        // read next, counts relative to the parent.
        if (parent) object->transform()->SetParent(parent, false);
        ReadObjectProperties(def, *object);
        if (def.contains("components")) ReadComponents(def["components"], *object, path);
        // Runs after the components, so "set" can reach both the template's and those just added,
        // and before the children, so a child path finds only children that came with the
        // template.
        if (def.contains("set")) ApplyOverrides(def["set"], *object, path);
        if (def.contains("children")) {
            if (!def["children"].is_array()) {
                Error(path, "children", "expected an array of objects");
            } else {
                // The result can be ignored: a child attaches itself to its parent, and a failed
                // one has already been reported.
                for (const json& child : def["children"]) BuildObject(child, object->transform(), path);
            }
        }
        return object;
    }

private:
    void Error(const std::string& path, const std::string& field, const std::string& message) {
        ctx_.SetObjectPath(path);
        ctx_.SetField(field);
        ctx_.Error(message);
        ctx_.SetField("");
    }

    void WrongKind(const std::string& path, const std::string& field, const char* expected, const json& value) {
        ctx_.SetObjectPath(path);
        ctx_.SetField(field);
        fields::WrongKind(ctx_, expected, value);
        ctx_.SetField("");
    }

    // Copies the template's tree into this builder's store. Errors are placed at the parent's
    // path, since the instance has no name yet.
    GameObject* FromTemplate(const json& def, const std::string& parentPath) {
        const json& path = def["template"];
        GameObject* root = path.is_string() ? Resources::LoadTemplate(path.get<std::string>(), true) : nullptr;
        if (!root) {
            Error(parentPath, "template", "missing template " + path.dump());
            return nullptr;
        }
        // CloneTree needs a map to fill, but nothing here looks up the copies afterwards.
        ObjectRemap remap;
        return detail::CloneTree(*root, store_, false, remap);
    }

    void ReadObjectProperties(const json& def, GameObject& object) {
        for (const auto& [key, value] : def.items()) {
            if (!kObjectKeys.count(key)) {
                ctx_.SetField(key);
                ctx_.Error("unknown object property");
            }
        }
        // Returns false when the key is absent or its value cannot be read, and the setter is then
        // not called. A template instance therefore keeps its own value for whatever the
        // definition leaves out; the defaults below, such as scale 1, are never applied by
        // themselves.
        auto read = [&](const char* key, auto& target) {
            if (!def.contains(key)) return false;
            ctx_.SetField(key);
            const bool ok = FieldTraits<std::remove_reference_t<decltype(target)>>::Read(def[key], target, ctx_);
            ctx_.SetField("");
            return ok;
        };
        bool active = true, persistent = false;
        int layer = 0;
        std::string tag;
        Vector3 position, scale{1, 1, 1};
        Quaternion rotation;
        if (read("active", active)) object.SetActive(active);
        if (read("layer", layer)) object.SetLayer(layer);
        if (read("tag", tag)) object.SetTag(tag);
        // Only true has an effect; an explicit false leaves the object as it is.
        if (read("persistent", persistent) && persistent) object.DontDestroyOnLoad();
        if (read("position", position)) object.transform()->SetLocalPosition(position);
        if (read("rotation", rotation)) object.transform()->SetLocalRotation(rotation);
        if (read("scale", scale)) object.transform()->SetLocalScale(scale);
    }

    void ReadComponents(const json& list, GameObject& object, const std::string& path) {
        if (!list.is_array()) {
            Error(path, "components", "expected an array of components");
            return;
        }
        // A bad entry is reported and skipped, and the remaining components are still added.
        for (const json& def : list) {
            const json* typeField = def.is_object() && def.contains("type") ? &def["type"] : nullptr;
            if (!typeField || !typeField->is_string()) {
                WrongKind(path, "components", "a component {\"type\": name, ...}", def);
                continue;
            }
            const std::string typeName = typeField->get<std::string>();
            const TypeInfo* type = TypeRegistry::Get().Find(typeName);
            // A registered type without a create function cannot be added from a file, so it gets
            // the same message as an unregistered one.
            if (!type || !type->create) {
                Error(path, "", "unknown component type '" + typeName + "'");
                continue;
            }
            Component* component = object.AddComponent(*type);
            ReadFields(def, *component, *type, path, {"type", "enabled"});
        }
    }

    // Serves both new components and overrides. `reserved` lists keys to pass over silently, such
    // as "type" in a component entry; overrides pass none, so there each key except "enabled" must
    // name a field.
    void ReadFields(const json& def, Component& component, const TypeInfo& type, const std::string& path,
                    const std::set<std::string, std::less<>>& reserved) {
        ctx_.SetObjectPath(path);
        for (const auto& [key, value] : def.items()) {
            if (key == "enabled") {
                ctx_.SetField(key);
                bool enabled = true;
                if (FieldTraits<bool>::Read(value, enabled, ctx_)) component.SetEnabled(enabled);
                continue;
            }
            if (reserved.count(key)) continue;
            // Messages name the field with its type, for example "SpriteRenderer.color".
            ctx_.SetField(type.name + "." + key);
            const FieldInfo* field = type.FindField(key);
            if (!field) {
                ctx_.Error("unknown field");
                continue;
            }
            field->read(component, value, ctx_);
        }
        ctx_.SetField("");
    }

    // "set": {"Type": {...}} or {"Child/Path:Type": {...}} changes fields of a template copy.
    void ApplyOverrides(const json& overrides, GameObject& object, const std::string& path) {
        if (!overrides.is_object()) {
            Error(path, "set", "expected an object of component overrides");
            return;
        }
        for (const auto& [target, fields] : overrides.items()) {
            // Splits at the last colon: "Child/Path:Type" gives the child "Child/Path" and the
            // type "Type". Without a colon the whole key is the type, looked for on the object
            // itself.
            const std::size_t colon = target.rfind(':');
            const std::string childPath = colon == std::string::npos ? "" : target.substr(0, colon);
            const std::string typeName = colon == std::string::npos ? target : target.substr(colon + 1);
            Transform* holder = childPath.empty() ? object.transform() : object.transform()->Find(childPath);
            const TypeInfo* type = TypeRegistry::Get().Find(typeName);
            Component* component = nullptr;
            if (holder && type) {
                for (const auto& c : holder->gameObject()->components()) {
                    // Needs the exact type, not a derived one. With several of that type on the
                    // holder, the last one is chosen.
                    if (c->Type() == type) component = c.get();
                }
            }
            // One message covers a missing child, an unknown type, an absent component and a value
            // that is not an object.
            if (!component || !fields.is_object()) {
                Error(path, "set", "no component '" + target + "' to override");
                continue;
            }
            ReadFields(fields, *component, *type, path, {});
        }
    }

    LoadContext& ctx_;
    ObjectStore& store_;
};

// Resolves "Player/Body/Head" by finding a root "Player" and asking its transform for "Body/Head".
// Roots may share a name, so one without the rest of the path does not end the search.
GameObject* FindInRoots(const std::vector<GameObject*>& roots, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->name() != head) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

// Builds the top-level objects, then resolves the references noted on the way. A path may name an
// object defined later in the file, so resolving has to wait until all are built.
std::vector<GameObject*> BuildInto(const json& objects, LoadContext& ctx, ObjectStore& store) {
    std::vector<GameObject*> roots;
    Builder builder(ctx, store);
    for (const json& def : objects) {
        if (GameObject* o = builder.BuildObject(def, nullptr, "")) roots.push_back(o);
    }
    // The lookup refers to the local `roots`, so the deferred work runs before this function
    // returns. It searches only the objects built here.
    ctx.findObject = [&roots](std::string_view path) { return FindInRoots(roots, path); };
    ctx.RunDeferred();
    return roots;
}

}  // namespace

bool SceneLoader::ParseFile(const std::string& file, json& out) {
    std::string error;
    const std::optional<std::string> text = DataFile::Read(file, &error);
    if (!text) {
        Console::LogError(file + ": cannot open the file (" + error + ")");
        return false;
    }
    std::optional<json> parsed = DataFile::ParseJson(*text, &error);
    if (!parsed) {
        Console::LogError(file + ": " + error);
        return false;
    }
    // Reached only on success, so a failed parse leaves `out` untouched.
    out = std::move(*parsed);
    return true;
}

std::vector<GameObject*> SceneLoader::Build(const json& scene, const std::string& label, ObjectStore& store) {
    LoadContext ctx(label);
    const json* objects = scene.is_object() && scene.contains("objects") ? &scene["objects"] : nullptr;
    if (!objects || !objects->is_array()) {
        ctx.Error("a scene needs an \"objects\" array");
        return {};
    }
    // A template's store is not live, so its components are built without suspending or waking
    // anything.
    World* world = store.live() ? EngineParts::Current().world : nullptr;
    if (world) world->SuspendLifecycle();
    std::vector<GameObject*> roots = BuildInto(*objects, ctx, store);
    if (world) {
        world->ResumeLifecycle();
        // Comes after BuildInto has resolved the references, and wakes the trees in file order.
        for (GameObject* root : roots) world->ActivateTree(*root);
    }
    return roots;
}

GameObject* SceneLoader::LoadTemplateFile(const std::string& file, ObjectStore& store) {
    json parsed;
    if (!ParseFile(file, parsed)) return nullptr;
    LoadContext ctx(file);
    json objects = json::array();
    if (parsed.is_object() && parsed.contains("objects")) {
        objects = parsed["objects"];
    } else {
        // A bare object is wrapped, so both file forms continue as an array: {"name": "Ball"}
        // becomes [{"name": "Ball"}].
        objects.push_back(parsed);
    }
    // Checked before building, so a file with no or several top-level objects adds nothing to the
    // store.
    if (!objects.is_array() || objects.size() != 1) {
        ctx.Error("a template holds exactly one top-level object");
        return nullptr;
    }
    std::vector<GameObject*> roots = BuildInto(objects, ctx, store);
    return roots.empty() ? nullptr : roots.front();
}

}  // namespace engine
