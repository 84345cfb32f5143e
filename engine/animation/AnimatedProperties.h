// The properties an animation clip can drive, by name, each a setter taking one float.
// Built in: "GameObject.active" (on above 0.5), "Transform.localPosition.x|y|z",
// "Transform.localEulerAngles.x|y|z" (degrees) and "Transform.localScale.x|y|z". Other
// modules add their own from their source files, named "<Component>.<field>.<channel>",
// e.g. a sprite's "SpriteRenderer.color.a":
//
//   static const AnimatedPropertyRegistrar<SpriteRenderer> alpha(
//       "SpriteRenderer.color.a", [](SpriteRenderer& s, float v) { s.color.a = v; });
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"

namespace engine {

class AnimatedProperties {
public:
    using Setter = std::function<void(GameObject& target, float value)>;

    static void Register(std::string name, Setter setter);
    // The setter of that name, or nullptr.
    static const Setter* Find(std::string_view name);
};

// Registers a property of the first component of type C on the target (none: no effect).
template <class C>
struct AnimatedPropertyRegistrar {
    AnimatedPropertyRegistrar(std::string name, std::function<void(C&, float)> set) {
        AnimatedProperties::Register(std::move(name), [set](GameObject& target, float value) {
            if (C* component = target.GetComponent<C>()) set(*component, value);
        });
    }
};

}  // namespace engine
