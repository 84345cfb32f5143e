// Marker components: scene authors place them on objects and they carry their fields; none
// of them acts. Comment holds a note for the scene's readers; HandlerRef points at any object
// for whoever looks it up; RadioGroup names a group of toggles; CountsAsUI marks an object
// that should be treated as part of the UI. The two render-layer markers, which stand
// outside the library's namespace, follow them.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace lib {

class Comment final : public engine::Component {
public:
    std::string comment;  // a note for scene authors
};

class HandlerRef final : public engine::Component {
public:
    engine::Object* handler() const { return handler_.Get(); }
    void SetHandler(engine::Object* handler) { handler_ = handler; }

    engine::Ref<engine::GameObject> handlerObject;  // the scene's way to set the handler: an object

    void Awake() override;

private:
    engine::Ref<engine::Object> handler_;
};

class RadioGroup final : public engine::Component {
public:
    std::string group;  // the group's name
};

class CountsAsUI final : public engine::Component {};

}  // namespace lib

// Marks an object as drawn on the scene objects' render layer.
class SceneObjectRenderLayer final : public engine::Component {};

// Marks a particle system as drawn on the particles' render layer.
class ParticleRenderLayer final : public engine::Component {};
