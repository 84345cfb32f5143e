/*
 * Keeps component type descriptions in one shared registry, reachable by name or by C++ type, and
 * converts loosely typed operation arguments to the parameter type wanted. The name map owns the
 * descriptions; the type map only points at them. Member lookups start at a type and climb its
 * base chain through the same registry, so a base must be added before its members can be found.
 */
#include "engine/reflect/TypeDescription.h"

#include "engine/core/Console.h"
#include "engine/scene/Component.h"

namespace engine {

// Built on the first call, so static initialisers in other source files can use it whatever order
// they run in.
TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    if (byName_.count(info->name)) {
        Console::LogError("TypeRegistry: component type '" + info->name + "' described twice");
        return;
    }
    // Taken while info still owns the description: the move below empties info, but the
    // description itself stays at the same address.
    byType_[info->type] = info.get();
    const std::string name = info->name;
    byName_[name] = std::move(info);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : byName_) all.push_back(info.get());
    return all;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> all;
    // typeid(void) ends the chain; a base that is not registered adds nothing.
    if (base != typeid(void)) {
        if (const TypeInfo* b = TypeRegistry::Get().Find(base)) all = b->AllFields();
    }
    for (const FieldInfo& f : fields) all.push_back(&f);
    return all;
}

// Own fields are searched first, so one named like a base field hides it here, though AllFields
// lists both.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const FieldInfo& f : fields) {
        if (f.name == field) return &f;
    }
    const TypeInfo* b = base != typeid(void) ? TypeRegistry::Get().Find(base) : nullptr;
    return b ? b->FindField(field) : nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
    for (const OperationInfo& op : operations) {
        if (op.name == operation) return &op;
    }
    const TypeInfo* b = base != typeid(void) ? TypeRegistry::Get().Find(base) : nullptr;
    return b ? b->FindOperation(operation) : nullptr;
}

namespace detail {

bool ArgConvert<bool>::From(const OperationArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i != 0;
    if (auto* f = std::get_if<float>(&a)) return *f != 0.0f;
    return false;
}
int ArgConvert<int>::From(const OperationArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    // Drops the fraction towards zero: 2.9 becomes 2 and -2.9 becomes -2.
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    return 0;
}
float ArgConvert<float>::From(const OperationArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return 0.0f;
}
std::string ArgConvert<std::string>::From(const OperationArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    // to_string writes six decimals, so 1.5 becomes "1.500000".
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    return {};
}

}  // namespace detail
}  // namespace engine
