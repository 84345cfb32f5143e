/*
 * Maps property names to setters that write one float to a game object. The table fills itself
 * with the built-in entries on first use, so static registrars in other source files can add
 * theirs in any order.
 */
#include "engine/animation/AnimatedProperties.h"

#include <map>

#include "engine/scene/Transform.h"

namespace engine {

namespace {

using Setter = AnimatedProperties::Setter;
using VectorGet = Vector3 (Transform::*)() const;
using VectorSet = void (Transform::*)(Vector3);

// One setter per channel of a vector property of the transform.
void AddVector(std::map<std::string, Setter, std::less<>>& all, const std::string& name, VectorGet get, VectorSet set) {
    const char* channels[] = {"x", "y", "z"};
    for (int axis = 0; axis < 3; ++axis) {
        all["Transform." + name + "." + channels[axis]] = [get, set, axis](GameObject& target, float value) {
            Transform& t = *target.transform();
            // Reads the whole vector, replaces one channel and writes it back, so the other two
            // keep their current values.
            Vector3 v = (t.*get)();
            (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
            (t.*set)(v);
        };
    }
}

std::map<std::string, Setter, std::less<>>& All() {
    static std::map<std::string, Setter, std::less<>> all = [] {
        std::map<std::string, Setter, std::less<>> builtIn;
        builtIn["GameObject.active"] = [](GameObject& target, float value) { target.SetActive(value > 0.5f); };
        AddVector(builtIn, "localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
        AddVector(builtIn, "localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
        AddVector(builtIn, "localScale", &Transform::localScale, &Transform::SetLocalScale);
        return builtIn;
    }();
    return all;
}

}  // namespace

// Registering a name again replaces its setter.
void AnimatedProperties::Register(std::string name, Setter setter) { All()[std::move(name)] = std::move(setter); }

// The transparent comparison looks up the string_view without building a string. Map nodes do not
// move, so the returned pointer survives later registrations.
const AnimatedProperties::Setter* AnimatedProperties::Find(std::string_view name) {
    auto it = All().find(name);
    return it == All().end() ? nullptr : &it->second;
}

}  // namespace engine
