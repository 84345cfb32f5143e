// UI items in 2D physics. The UI lives in its own units (virtual pixels), too large for the
// physics world, so each item handed to Add gets a mirror object under the root
// "UIPhysicsRuntime", placed at `metersPerUnit` times the item's local position; the item's
// 2D rigid body, box, circle and polygon colliders and TrackCollisions move onto the mirror,
// scaled the same way. The physics engine then moves the mirrors, and after every frame's
// late update (the bus's "events_late_update") each UI item takes its mirror's local
// position (divided by `metersPerUnit`) and local rotation.
//
// Positions are local: items added together should share one UI parent, and the root
// stands for that parent. The root belongs to the scene that was current at Init; should
// that scene go, the next Add makes a new root in the current one. Other collider kinds
// (edges) stay on the UI item with one log line. Main thread only.
#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "lib/scene/UIPhysicsItem.h"

namespace engine {
class GameObject;
}

namespace lib {

class UIPhysics {
public:
    static constexpr const char* RUNTIME_NAME = "UIPhysicsRuntime";

    static inline float metersPerUnit = 1.0f;  // mirror units per UI unit, > 0; set before Add
    static inline std::vector<UIPhysicsItem> items;

    static engine::GameObject* root() { return root_.Get(); }

    static void Init();
    // Add for each direct child, in child order.
    static void TrackItems(engine::GameObject* startFrom);
    // Mirrors one item; nothing before Init, for an item without a 2D collider, or with a
    // metersPerUnit that is not above 0 (one log line).
    static void Add(engine::GameObject* uiItem);
    // The first entry whose UI item or mirror is `item`; nullptr if none or before Init.
    static UIPhysicsItem* GetItem(const engine::GameObject* item);
    static void UIPhysicsOnLateUpdate();
    // Destroys the mirror and drops the entry; the UI item stays without colliders or body.
    static void DestroyItem(const UIPhysicsItem& item);
    static void DestroyAllItems();

    // Back to the first state, for a fresh engine.
    static void Reset();

private:
    static engine::GameObject* MakeMirror(engine::GameObject& uiItem);

    static inline bool initialised = false;
    static inline engine::Ref<engine::GameObject> root_;
};

}  // namespace lib
