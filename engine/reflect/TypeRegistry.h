// One description per component type: its name, how to make one, its fields (for scene
// files, templates and copies) and its operations callable by name (button bindings,
// animation events, messages, scheduled invocations).
//
//   REGISTER_COMPONENT(Spinner) {
//       d.Field("speed", &Spinner::speed);
//       d.Operation("Reverse", &Spinner::Reverse);
//   }
//
// The macro (engine/reflect/TypeDescription.h) goes in the type's source file, inside its
// namespace.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/OperationArg.h"

namespace engine {

class Component;
class Object;
class LoadContext;

// Source object -> its copy, for pointing references inside a copied tree into the copy.
using ObjectRemap = std::map<const Object*, Object*>;

struct FieldInfo {
    std::string name;
    // Reads the JSON value into the field; false (after a line through the context) on a
    // value of the wrong kind.
    std::function<bool(Component&, const nlohmann::json&, LoadContext&)> read;
    std::function<void(const Component& from, Component& to)> copy;
    std::function<void(Component&, const ObjectRemap&)> remap;
};

struct OperationInfo {
    std::string name;
    std::function<void(Component&, const OperationArg&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::type_index base = typeid(void);  // a described base type whose fields this one shares

    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view operation) const;
    // Own and inherited fields, base first.
    std::vector<const FieldInfo*> AllFields() const;
};

class TypeRegistry {
public:
    static TypeRegistry& Get();
    void Add(std::unique_ptr<TypeInfo> info);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    std::vector<const TypeInfo*> All() const;

private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, const TypeInfo*> byType_;
};

}  // namespace engine

