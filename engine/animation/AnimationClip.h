// A key-framed animation: float curves that drive named properties of an object and of its
// children (found by a slash path from the animated object, "" for the object itself), and
// named events at set times that call the operation of that name on the animated object's
// components. Clips are resources ("Anim/Wash" finds Anim/Wash.anim) or written inline in
// a scene file where a component's field takes a clip. The JSON form:
//
//   {"name": "Wash", "length": 2.0, "wrapMode": "Once",
//    "curves": [{"path": "Bubbles", "property": "Transform.localScale.x",
//                "curve": [[0, 0], [0.5, 1]]}],
//    "events": [{"time": 1.5, "function": "WashTriggerAction", "parameter": 1}]}
//
// "length" defaults to the last key or event; "wrapMode" is Once, Loop, PingPong or
// ClampForever; an event's "parameter" (number, text or true/false) is optional. The
// property names are those of AnimatedProperties.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/reflect/FieldTraits.h"
#include "engine/reflect/OperationArg.h"

namespace engine {

enum class WrapMode {
    Once,          // plays to the end, then stops and rewinds (holding the last pose)
    Loop,          // starts over at the end
    PingPong,      // runs back and forth
    ClampForever,  // plays to the end and keeps holding it, still playing
};

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    OperationArg parameter;
};

struct ClipCurve {
    std::string path;      // from the animated object; "" for itself
    std::string property;  // an AnimatedProperties name
    AnimationCurve curve;  // value over seconds into the clip
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;  // seconds
    WrapMode wrapMode = WrapMode::Once;
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events;  // by time

    // Reads a clip; nullptr after a line through `ctx` when the JSON is not a clip.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, std::string name, LoadContext& ctx);
    static std::shared_ptr<AnimationClip> LoadFile(const std::string& file);
};

// A clip field takes a resource path or a clip written in place.
template <> struct FieldTraits<std::shared_ptr<AnimationClip>> : NoRemap<std::shared_ptr<AnimationClip>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<AnimationClip>& out, LoadContext& ctx);
};

}  // namespace engine
