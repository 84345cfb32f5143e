// Turns touches and the mouse into UI events: each frame, after the input module has read
// the devices, it finds for every finger (and the mouse) the front-most enabled BoxCollider2D
// under it among the objects of the enabled UI roots, and tells that object's components
// (UITouchHandler) about hovering, pressing, dragging and clicking.
//
// Front-most: the collider whose object's widget (its own, or the nearest one above it)
// draws last; colliders of objects with no widget count as behind all widgets. A press that
// moves farther than ClickSlop is a drag and gives no click; a release over another
// collider than the pressed one gives no click either.
#pragma once

#include <map>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Engine;
}

namespace ui {

class UIRoot;

class UIInputModule final : public engine::EngineModule {
public:
    static constexpr float ClickSlop = 12.0f;  // screen pixels a press may move and still click

    explicit UIInputModule(engine::Engine& engine);
    // The running engine's module, or null.
    static UIInputModule* Current();

    // The object whose collider is front-most under a screen point, or null.
    engine::GameObject* HitTest(engine::Vector2 screen) const;

    void BeginFrame() override;
    void SceneUnloading() override;

private:
    struct Pointer {
        engine::Ref<engine::GameObject> pressed;
        engine::Vector2 start;
        engine::Vector2 last;
        bool dragging = false;
    };
    void Begin(int id, engine::Vector2 at);
    void Move(int id, engine::Vector2 at);
    void End(int id, engine::Vector2 at, bool canceled);
    void UpdateHover(engine::Vector2 at);
    // Screen pixels per virtual pixel of the UI an object belongs to.
    float ScaleOf(const engine::GameObject& object) const;

    std::map<int, Pointer> pointers_;  // finger id, or MouseId
    engine::Ref<engine::GameObject> hovered_;
    engine::Vector2 lastMouse_{-1.0f, -1.0f};
    static constexpr int MouseId = -1;
};

}  // namespace ui
