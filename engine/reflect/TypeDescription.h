// Builds a TypeInfo from member pointers. Field kinds come from FieldTraits<T>.
#pragma once

#include <type_traits>

#include "engine/reflect/FieldTraits.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace detail {
// Converts the loosely typed argument of a by-name call to the operation's parameter.
template <class P> struct ArgConvert;
template <> struct ArgConvert<bool> {
    static bool From(const OperationArg& a);
};
template <> struct ArgConvert<int> {
    static int From(const OperationArg& a);
};
template <> struct ArgConvert<float> {
    static float From(const OperationArg& a);
};
template <> struct ArgConvert<std::string> {
    static std::string From(const OperationArg& a);
};
// Gives null for an argument of another kind, for a null object and for an object that is not a P.
template <class P> struct ArgConvert<P*> {
    static P* From(const OperationArg& a) {
        const Object* const* o = std::get_if<Object*>(&a);
        return o && *o ? dynamic_cast<P*>(*o) : nullptr;
    }
};
}  // namespace detail

// Fills a TypeInfo it does not own, and returns itself from each call for chaining. The stored
// lambdas hold member pointers by value, so they stay usable after this object is gone.
template <class T>
class TypeDescription {
public:
    explicit TypeDescription(TypeInfo& info) : info_(info) {}

    // C is deduced as the class that declares the member, so a member T inherits is accepted too.
    template <class C, class M>
        requires std::is_base_of_v<C, T>
    TypeDescription& Field(std::string name, M C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            // The cast is unchecked: the component passed in must really be a T.
            M& target = static_cast<T&>(c).*member;
            // The address ties deferred lookups to this field, so a second read replaces those of
            // the first; clearing it afterwards keeps later ones from being tied to it.
            ctx.BeginField(&target);
            const bool ok = FieldTraits<M>::Read(j, target, ctx);
            ctx.BeginField(nullptr);
            return ok;
        };
        // References are copied as they are and still point at the source's objects until remap
        // runs.
        f.copy = [member](const Component& from, Component& to) {
            static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
        };
        f.remap = [member](Component& c, const ObjectRemap& remap) {
            FieldTraits<M>::Remap(static_cast<T&>(c).*member, remap);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class C>
        requires std::is_base_of_v<C, T>
    TypeDescription& Operation(std::string name, void (C::*fn)()) {
        // The caller's argument is ignored, whatever its kind.
        info_.operations.push_back({std::move(name), [fn](Component& c, const OperationArg&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    template <class C, class P>
        requires std::is_base_of_v<C, T>
    TypeDescription& Operation(std::string name, void (C::*fn)(P)) {
        using Param = std::remove_cvref_t<P>;
        // A `const std::string&` parameter converts as std::string; the temporary lives until the
        // call returns.
        info_.operations.push_back({std::move(name), [fn](Component& c, const OperationArg& a) {
                                        (static_cast<T&>(c).*fn)(detail::ArgConvert<Param>::From(a));
                                    }});
        return *this;
    }

    // Shares the fields and operations described for a base class.
    template <class B>
    TypeDescription& Base() {
        static_assert(std::is_base_of_v<B, T>);
        // Only the base's type is recorded; its fields are not copied into this description.
        info_.base = typeid(B);
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
struct TypeRegistrar {
    TypeRegistrar(const char* name, void (*describe)(TypeDescription<T>&)) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->type = typeid(T);
        // An abstract type is still registered, so that others can name it as their base, but its
        // create stays empty.
        if constexpr (!std::is_abstract_v<T>) info->create = [] { return T::template Make<T>(); };
        TypeDescription<T> d(*info);
        // The description must be complete before the TypeInfo is handed to the registry.
        describe(d);
        TypeRegistry::Get().Add(std::move(info));
    }
};

}  // namespace engine

// Declares the describe function, registers it during static initialisation, then opens its
// definition for the body written after the macro. Type is pasted into names, so it must be a
// plain identifier without "::".
#define REGISTER_COMPONENT(Type)                                                   \
    static void Describe_##Type(::engine::TypeDescription<Type>& d);               \
    static const ::engine::TypeRegistrar<Type> registrar_##Type(#Type, &Describe_##Type); \
    static void Describe_##Type([[maybe_unused]] ::engine::TypeDescription<Type>& d)
