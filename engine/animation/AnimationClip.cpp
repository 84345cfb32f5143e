/*
 * Turns JSON into animation clips, from .anim files or from objects written inside a component's
 * field. Both routes meet in FromJson, which reads the optional parts through small readers,
 * derives the length if none is given, and sorts the events. Each reader reports a problem through
 * the load context and returns false, and one failure rejects the whole clip.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Console.h"
#include "engine/core/DataFile.h"
#include "engine/resources/Resources.h"

ENGINE_ENUM_NAMES(engine::WrapMode, "Once", "Loop", "PingPong", "ClampForever");

namespace engine {

namespace {

bool ReadParameter(const nlohmann::json& j, OperationArg& out, LoadContext& ctx) {
    if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number_integer()) out = j.get<int>();
    else if (j.is_number()) out = j.get<float>();
    else if (j.is_string()) out = j.get<std::string>();
    else {
        fields::WrongKind(ctx, "a number, text or true/false", j);
        return false;
    }
    return true;
}

bool ReadCurveEntry(const nlohmann::json& j, ClipCurve& out, LoadContext& ctx) {
    // The keys are checked before they are read, since operator[] on a const JSON object requires
    // the key to exist.
    if (!j.is_object() || !j.contains("property") || !j["property"].is_string() || !j.contains("curve")) {
        fields::WrongKind(ctx, "a curve {\"path\", \"property\", \"curve\"}", j);
        return false;
    }
    out.property = j["property"].get<std::string>();
    if (j.contains("path") && !FieldTraits<std::string>::Read(j["path"], out.path, ctx)) return false;
    return fields::ReadCurve(j["curve"], out.curve, ctx);
}

bool ReadEvent(const nlohmann::json& j, AnimationEvent& out, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("time") || !j["time"].is_number() || !j.contains("function") ||
        !j["function"].is_string()) {
        fields::WrongKind(ctx, "an event {\"time\", \"function\"}", j);
        return false;
    }
    out.time = j["time"].get<float>();
    out.functionName = j["function"].get<std::string>();
    // An event without a parameter is valid and keeps the default one.
    return !j.contains("parameter") || ReadParameter(j["parameter"], out.parameter, ctx);
}

template <class T, class ReadOne>
bool ReadList(const nlohmann::json& j, const char* key, std::vector<T>& out, LoadContext& ctx, ReadOne readOne) {
    // A missing key is valid and leaves the list empty; a key of the wrong kind is an error.
    if (!j.contains(key)) return true;
    if (!j[key].is_array()) {
        fields::WrongKind(ctx, "an array", j[key]);
        return false;
    }
    for (const auto& item : j[key]) {
        T value;
        // Stops at the first bad item, so later ones are not reported until it is corrected.
        if (!readOne(item, value, ctx)) return false;
        out.push_back(std::move(value));
    }
    return true;
}

// The latest curve key or event time, or 0 without either. Curves ending at 0.5 and an event at
// 1.5 give 1.5. Taking the last key relies on the keys being in time order.
float LastMoment(const AnimationClip& clip) {
    float last = 0.0f;
    for (const ClipCurve& c : clip.curves) {
        if (!c.curve.keys().empty()) last = std::max(last, c.curve.keys().back().time);
    }
    for (const AnimationEvent& e : clip.events) last = std::max(last, e.time);
    return last;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, std::string name, LoadContext& ctx) {
    if (!j.is_object()) {
        fields::WrongKind(ctx, "an animation clip {\"curves\", \"events\"}", j);
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    // The chain stops at the first failure. A "name" in the JSON replaces the one passed in.
    const bool ok = (!j.contains("name") || FieldTraits<std::string>::Read(j["name"], clip->name, ctx)) &&
                    (!j.contains("wrapMode") || FieldTraits<WrapMode>::Read(j["wrapMode"], clip->wrapMode, ctx)) &&
                    ReadList(j, "curves", clip->curves, ctx, ReadCurveEntry) &&
                    ReadList(j, "events", clip->events, ctx, ReadEvent) &&
                    (!j.contains("length") || FieldTraits<float>::Read(j["length"], clip->length, ctx));
    if (!ok) return nullptr;
    // Must come after the curves and events are read, as it is worked out from them.
    if (!j.contains("length")) clip->length = LastMoment(*clip);
    // A stable sort keeps events with the same time in the order they were written.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::LoadFile(const std::string& file) {
    LoadContext ctx(file);
    std::string error;
    const std::optional<nlohmann::json> j = DataFile::ReadJson(file, &error);
    if (!j) {
        ctx.Error(error);
        return nullptr;
    }
    // The file's stem is the default name, so Anim/Wash.anim becomes "Wash".
    return FromJson(*j, std::filesystem::path(file).stem().string(), ctx);
}

bool FieldTraits<std::shared_ptr<AnimationClip>>::Read(const nlohmann::json& j, std::shared_ptr<AnimationClip>& out,
                                                       LoadContext& ctx) {
    if (j.is_object()) {
        // A clip written in place has no file to be named after, so its name comes from its own
        // "name" key.
        out = AnimationClip::FromJson(j, "", ctx);
        return out != nullptr;
    }
    out = nullptr;
    // Null is a valid way to say "no clip": the field is cleared and reading succeeds.
    if (j.is_null()) return true;
    if (!j.is_string()) {
        fields::WrongKind(ctx, "a clip's resource path or a clip {\"curves\", \"events\"}", j);
        return false;
    }
    // Loaded quietly because the failure is reported below through the context.
    out = Resources::Load<AnimationClip>(j.get<std::string>(), /*quiet=*/true);
    if (!out) ctx.Error("missing animation clip '" + j.get<std::string>() + "'");
    return out != nullptr;
}

// Registers LoadFile for .anim resources during static initialization, before any Resources::Load
// call made from main.
static const ResourceLoaderRegistrar<AnimationClip> clipLoader("AnimationClip", {".anim"}, &AnimationClip::LoadFile);

}  // namespace engine
