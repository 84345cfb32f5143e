// How each kind of field reads from JSON and follows a copy. Scene-file forms:
//   bool, numbers, strings        true, 1.5, "text"
//   Vector2 / Vector3             [x, y] / [x, y, z]
//   Quaternion                    [x, y, z] Euler degrees, or [x, y, z, w]
//   Color                         [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA"
//   Rect                          [x, y, width, height]
//   AnimationCurve                {"keys": [[time, value, inTangent, outTangent], ...],
//                                  "pre": "Clamp|Loop|PingPong", "post": ...} or just the keys array
//   enums                         the name listed with ENGINE_ENUM_NAMES, or the number
//   std::vector<T>                [ ... ]
//   Ref<GameObject> / Ref<C>      "Top/Child/Grandchild" (a path in the same file) or
//                                 {"template": "Prefabs/Ball"} (a template's root), or null
//   std::shared_ptr<Resource>     "Path/Without/Extension" in the resources folder, or null
// Other types specialise FieldTraits beside their definition.
#pragma once

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/DataFile.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace engine {

template <class E> struct EnumNames {
    static std::vector<std::string_view> Get() { return {}; }
};

template <class T, class Enable = void> struct FieldTraits;

namespace fields {
bool ReadBool(const nlohmann::json& j, bool& out, LoadContext& ctx);
bool ReadFloats(const nlohmann::json& j, float* out, int minCount, int maxCount, LoadContext& ctx, const char* kind);
bool ReadColor(const nlohmann::json& j, Color& out, LoadContext& ctx);
bool ReadCurve(const nlohmann::json& j, AnimationCurve& out, LoadContext& ctx);
bool ReadEnum(const nlohmann::json& j, int& out, const std::vector<std::string_view>& names, LoadContext& ctx);
GameObject* ResolveObject(const nlohmann::json& j, LoadContext& ctx);
void WrongKind(LoadContext& ctx, const char* expected, const nlohmann::json& j);
Object* Remapped(const Object* source, const ObjectRemap& remap);
}  // namespace fields

template <class T> struct NoRemap {
    static void Remap(T&, const ObjectRemap&) {}
};

template <> struct FieldTraits<bool> : NoRemap<bool> {
    static bool Read(const nlohmann::json& j, bool& out, LoadContext& ctx) { return fields::ReadBool(j, out, ctx); }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> : NoRemap<T> {
    static bool Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
        if (!j.is_number() || (std::is_integral_v<T> && !j.is_number_integer())) {
            fields::WrongKind(ctx, std::is_integral_v<T> ? "an integer" : "a number", j);
            return false;
        }
        // A number the field cannot hold is refused, not wrapped or turned into infinity.
        if (!DataFile::NumberWithin(j, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max())) {
            fields::WrongKind(ctx, std::is_integral_v<T> ? "an integer in range" : "a number in range", j);
            return false;
        }
        out = j.get<T>();
        return true;
    }
};

template <> struct FieldTraits<std::string> : NoRemap<std::string> {
    static bool Read(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
        if (!j.is_string()) {
            fields::WrongKind(ctx, "a string", j);
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
};

template <> struct FieldTraits<Vector2> : NoRemap<Vector2> {
    static bool Read(const nlohmann::json& j, Vector2& out, LoadContext& ctx) {
        float v[2] = {};
        if (!fields::ReadFloats(j, v, 2, 2, ctx, "a 2D vector [x, y]")) return false;
        out = {v[0], v[1]};
        return true;
    }
};
template <> struct FieldTraits<Vector3> : NoRemap<Vector3> {
    static bool Read(const nlohmann::json& j, Vector3& out, LoadContext& ctx) {
        float v[3] = {};
        if (!fields::ReadFloats(j, v, 2, 3, ctx, "a vector [x, y, z]")) return false;
        out = {v[0], v[1], v[2]};
        return true;
    }
};
template <> struct FieldTraits<Rect> : NoRemap<Rect> {
    static bool Read(const nlohmann::json& j, Rect& out, LoadContext& ctx) {
        float v[4] = {};
        if (!fields::ReadFloats(j, v, 4, 4, ctx, "a rectangle [x, y, width, height]")) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
};
template <> struct FieldTraits<Quaternion> : NoRemap<Quaternion> {
    static bool Read(const nlohmann::json& j, Quaternion& out, LoadContext& ctx) {
        float v[4] = {0, 0, 0, 1};
        if (!fields::ReadFloats(j, v, 3, 4, ctx, "a rotation [x, y, z] in degrees or [x, y, z, w]")) return false;
        out = j.size() == 3 ? Quaternion::Euler(v[0], v[1], v[2]) : Quaternion{v[0], v[1], v[2], v[3]}.Normalized();
        return true;
    }
};
template <> struct FieldTraits<Color> : NoRemap<Color> {
    static bool Read(const nlohmann::json& j, Color& out, LoadContext& ctx) { return fields::ReadColor(j, out, ctx); }
};
template <> struct FieldTraits<AnimationCurve> : NoRemap<AnimationCurve> {
    static bool Read(const nlohmann::json& j, AnimationCurve& out, LoadContext& ctx) {
        return fields::ReadCurve(j, out, ctx);
    }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : NoRemap<E> {
    static bool Read(const nlohmann::json& j, E& out, LoadContext& ctx) {
        int value = 0;
        if (!fields::ReadEnum(j, value, EnumNames<E>::Get(), ctx)) return false;
        out = static_cast<E>(value);
        return true;
    }
};

template <class T> struct FieldTraits<std::vector<T>> {
    static bool Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) {
            fields::WrongKind(ctx, "an array", j);
            return false;
        }
        out.assign(j.size(), T{});
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) ok = FieldTraits<T>::Read(j[i], out[i], ctx) && ok;
        return ok;
    }
    static void Remap(std::vector<T>& v, const ObjectRemap& remap) {
        for (T& item : v) FieldTraits<T>::Remap(item, remap);
    }
};

// References to objects and components resolve after the whole file is built, so that a
// field may point at an object defined later.
template <class T> struct FieldTraits<Ref<T>> {
    static bool Read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
        out = nullptr;
        if (j.is_null()) return true;
        if (!j.is_string() && !(j.is_object() && j.contains("template"))) {
            fields::WrongKind(ctx, "an object path or {\"template\": path}", j);
            return false;
        }
        Ref<T>* target = &out;
        ctx.Defer([target, j](LoadContext& c) {
            GameObject* o = fields::ResolveObject(j, c);
            if (!o) return;
            if constexpr (std::is_same_v<T, GameObject>) {
                *target = o;
            } else {
                T* component = o->GetComponent<T>();
                if (!component) c.Error("object '" + o->name() + "' has no component of the referenced type");
                *target = component;
            }
        });
        return true;
    }
    static void Remap(Ref<T>& ref, const ObjectRemap& remap) {
        if (T* current = ref.Get()) {
            if (Object* copy = fields::Remapped(current, remap)) ref = static_cast<T*>(copy);
        }
    }
};

template <class R> struct FieldTraits<std::shared_ptr<R>> : NoRemap<std::shared_ptr<R>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<R>& out, LoadContext& ctx) {
        out = nullptr;
        if (j.is_null()) return true;
        if (!j.is_string()) {
            fields::WrongKind(ctx, "a resource path", j);
            return false;
        }
        out = Resources::Load<R>(j.get<std::string>(), /*quiet=*/true);
        if (!out) ctx.Error("missing resource '" + j.get<std::string>() + "'");
        return out != nullptr;
    }
};

}  // namespace engine

// Gives an enum its scene-file names, in order of value from 0. Use at global scope.
#define ENGINE_ENUM_NAMES(E, ...)                                                      \
    template <> struct engine::EnumNames<E> {                                          \
        static std::vector<std::string_view> Get() { return {__VA_ARGS__}; }           \
    }
