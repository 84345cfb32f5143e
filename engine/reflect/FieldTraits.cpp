/*
 * Checks JSON values and converts them for the FieldTraits templates. Each reader reports a bad
 * value through the LoadContext, returns false and leaves its output untouched, because it writes
 * only after the whole value has passed. ResolveObject serves the deferred step that turns
 * references into objects, and Remapped serves references being moved over to a copy.
 */
#include "engine/reflect/FieldTraits.h"

#include <climits>
#include <cstdlib>
#include <limits>

#include "engine/core/DataFile.h"

namespace engine::fields {

void WrongKind(LoadContext& ctx, const char* expected, const nlohmann::json& j) {
    std::string shown = j.dump();
    // Keeps the first 40 bytes, so a large array or object cannot flood the console line.
    if (shown.size() > 40) shown.replace(40, std::string::npos, "...");
    ctx.Error(std::string("expected ").append(expected).append(", got ").append(shown));
}

bool ReadBool(const nlohmann::json& j, bool& out, LoadContext& ctx) {
    if (!j.is_boolean()) {
        WrongKind(ctx, "true or false", j);
        return false;
    }
    out = j.get<bool>();
    return true;
}

// `out` needs room for maxCount floats. Entries beyond the array's length are not written, so
// callers preset them with the defaults they want.
bool ReadFloats(const nlohmann::json& j, float* out, int minCount, int maxCount, LoadContext& ctx, const char* kind) {
    const bool sizeOk = j.is_array() && static_cast<int>(j.size()) >= minCount && static_cast<int>(j.size()) <= maxCount;
    // Starting from sizeOk keeps the loop from indexing something that is not an array.
    bool numbers = sizeOk;
    constexpr float kLargest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; numbers && i < j.size(); ++i) numbers = j[i].is_number() && DataFile::NumberWithin(j[i], -kLargest, kLargest);
    if (!numbers) {
        WrongKind(ctx, kind, j);
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) out[i] = j[i].get<float>();
    return true;
}

bool ReadColor(const nlohmann::json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // The shape is checked first because strtoul would quietly stop at the first character
        // that is not a hex digit.
        const bool hexShape = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                              s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hexShape) {
            WrongKind(ctx, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", j);
            return false;
        }
        const unsigned long v = std::strtoul(s.c_str() + 1, nullptr, 16);
        const bool alpha = s.size() == 9;
        // With alpha, the lowest byte is split off: "#FF800040" gives rgb 0xFF8000 and alpha 0x40,
        // so red 1, green 128/255, blue 0 and alpha 64/255.
        const unsigned long rgb = alpha ? v >> 8 : v;
        out = {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f,
               alpha ? (v & 255) / 255.0f : 1.0f};
        return true;
    }
    // The preset 1 makes a three-number colour opaque.
    float c[4] = {0, 0, 0, 1};
    if (!ReadFloats(j, c, 3, 4, ctx, "a colour [r, g, b, a] or \"#RRGGBB\"")) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// A missing key counts as success and keeps the curve's own mode. The names must stay in the order
// of CurveWrap's values, since the index found is cast straight to it.
static bool ReadWrap(const nlohmann::json& j, const char* key, CurveWrap& out, LoadContext& ctx) {
    if (!j.contains(key)) return true;
    int v = 0;
    if (!ReadEnum(j[key], v, {"Clamp", "Loop", "PingPong"}, ctx)) return false;
    out = static_cast<CurveWrap>(v);
    return true;
}

bool ReadCurve(const nlohmann::json& j, AnimationCurve& out, LoadContext& ctx) {
    // An object without "keys" falls through to itself and is refused by the array check below.
    const nlohmann::json* keys = j.is_object() && j.contains("keys") ? &j["keys"] : &j;
    if (!keys->is_array()) {
        WrongKind(ctx, "a curve {\"keys\": [[time, value, in, out], ...]}", j);
        return false;
    }
    std::vector<Keyframe> frames;
    for (const auto& k : *keys) {
        // Tangents left out stay 0, so [0.5, 2] becomes a key at time 0.5 with value 2 and flat
        // tangents. One bad key refuses the whole curve.
        float v[4] = {0, 0, 0, 0};
        if (!ReadFloats(k, v, 2, 4, ctx, "a key [time, value, inTangent, outTangent]")) return false;
        frames.push_back({v[0], v[1], v[2], v[3]});
    }
    AnimationCurve curve(std::move(frames));
    if (j.is_object() && (!ReadWrap(j, "pre", curve.preWrapMode, ctx) || !ReadWrap(j, "post", curve.postWrapMode, ctx))) {
        return false;
    }
    out = std::move(curve);
    return true;
}

bool ReadEnum(const nlohmann::json& j, int& out, const std::vector<std::string_view>& names, LoadContext& ctx) {
    if (j.is_number_integer()) {
        // Three names allow 0..2; an enum without listed names accepts any int from 0 up.
        const double highest = names.empty() ? INT_MAX : static_cast<double>(names.size() - 1);
        if (!DataFile::NumberWithin(j, 0, highest)) {
            ctx.Error("value " + j.dump() + " is outside 0.." + std::to_string(static_cast<long long>(highest)));
            return false;
        }
        out = j.get<int>();
        return true;
    }
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Names match exactly, including case, and the position in the list is the value:
            // "Loop" among Clamp, Loop, PingPong gives 1.
            if (names[i] == s) {
                out = static_cast<int>(i);
                return true;
            }
        }
        ctx.Error("unknown value '" + s + "'");
        return false;
    }
    WrongKind(ctx, "an enum name or number", j);
    return false;
}

// Expects a string or an object holding "template", which the Ref reader checks before deferring.
// A null result has already been reported, so the caller need not log it again.
GameObject* ResolveObject(const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_object()) {
        const auto& path = j["template"];
        if (!path.is_string()) {
            WrongKind(ctx, "a template path", path);
            return nullptr;
        }
        GameObject* root = Resources::LoadTemplate(path.get<std::string>(), /*quiet=*/true);
        if (!root) ctx.Error("missing template '" + path.get<std::string>() + "'");
        return root;
    }
    const std::string path = j.get<std::string>();
    GameObject* o = ctx.findObject ? ctx.findObject(path) : nullptr;
    if (!o) ctx.Error("no object at path '" + path + "'");
    return o;
}

// Null means the source has no entry in the map; Ref's Remap then keeps the reference as it is,
// still pointing at the original object.
Object* Remapped(const Object* source, const ObjectRemap& remap) {
    auto it = remap.find(source);
    return it == remap.end() ? nullptr : it->second;
}

}  // namespace engine::fields
