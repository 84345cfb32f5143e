/*
 * Each UI item that has a 2D collider is paired with a mirror object, and the pairs sit in one
 * static list shared by the methods here. Init has to run first, because Add and GetItem do
 * nothing without it. Add copies the physics components to a new mirror, destroys the originals
 * and appends the pair. From then on poses flow one way, from mirror to UI item, so a local
 * position that other code gives a tracked item is overwritten at the next late update. To move an
 * item, move its mirror, which GetItem finds from either object.
 */
#include "lib/scene/UIPhysics.h"

#include <algorithm>

#include "engine/core/ServiceResets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/events/Events.h"
#include "lib/scene/TrackCollisions.h"

namespace lib {

namespace {
const engine::ServiceResetRegistrar resetUIPhysics("UIPhysics", &UIPhysics::Reset);

// Settings only: velocity is not among the fields, so a body already in motion does not hand its
// speed to the mirror. None of the values is scaled by metersPerUnit.
void CopyBody(const engine::Rigidbody2D& from, engine::Rigidbody2D& to) {
    to.isKinematic = from.isKinematic;
    to.mass = from.mass;
    to.drag = from.drag;
    to.angularDrag = from.angularDrag;
    to.gravityScale = from.gravityScale;
    to.fixedAngle = from.fixedAngle;
    to.interpolation = from.interpolation;
    to.collisionDetectionMode = from.collisionDetectionMode;
}

// The collider's copy on the mirror, scaled into mirror units; nullptr for a kind the mirror
// cannot take.
engine::Collider2D* CopyCollider(const engine::Collider2D& from, engine::GameObject& mirror, float scale) {
    engine::Collider2D* copy = nullptr;
    if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&from)) {
        auto* made = mirror.AddComponent<engine::BoxCollider2D>();
        // With metersPerUnit at 0.01, a box of 200 by 100 UI units becomes 2 by 1 on the mirror.
        made->size = box->size * scale;
        copy = made;
    } else if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&from)) {
        auto* made = mirror.AddComponent<engine::CircleCollider2D>();
        made->radius = circle->radius * scale;
        copy = made;
    } else if (const auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(&from)) {
        auto* made = mirror.AddComponent<engine::PolygonCollider2D>();
        made->paths = polygon->paths;
        for (auto& path : made->paths) {
            for (engine::Vector2& point : path) point = point * scale;
        }
        copy = made;
    } else {
        // Returns before anything has been added to the mirror, so the caller can leave the
        // original collider in place.
        return nullptr;
    }
    // The offset is a length like the sizes above and needs the same factor, or the shape would
    // sit away from the item's picture.
    copy->offset = from.offset * scale;
    copy->isTrigger = from.isTrigger;
    copy->sharedMaterial = from.sharedMaterial;
    return copy;
}

std::string TypeName(const engine::Component& component) {
    // A component may have no type record; the fallback keeps the log line usable.
    const engine::TypeInfo* type = component.Type();
    return type ? type->name : "unknown";
}
}  // namespace

void UIPhysics::Init() {
    // A second run would make another root and empty the list while the mirrors in it still exist.
    if (initialised) return;
    initialised = true;
    root_ = engine::GameObject::Create(RUNTIME_NAME);
    items.clear();
    Events::Listen(Events::EVENT_LATE_UPDATE, Action::Of(&UIPhysics::UIPhysicsOnLateUpdate, "UIPhysicsOnLateUpdate"),
                   false);
}

void UIPhysics::TrackItems(engine::GameObject* startFrom) {
    if (startFrom == nullptr) return;
    // A copy: Add does not change the children, but a handler it reaches might.
    const engine::Transform::Children children = startFrom->transform()->children();
    // Children without a 2D collider are passed over by Add, so a parent with mixed children can
    // be handed in whole.
    for (engine::Transform* child : children) Add(child->gameObject());
}

engine::GameObject* UIPhysics::MakeMirror(engine::GameObject& uiItem) {
    if (!root_) root_ = engine::GameObject::Create(RUNTIME_NAME);
    engine::GameObject* mirror = engine::GameObject::Create(uiItem.name(), root_->transform());
    const engine::Transform& from = *uiItem.transform();
    // A UI item at (300, 150) with metersPerUnit 0.01 gets its mirror at (3, 1.5).
    // UIPhysicsOnLateUpdate undoes exactly this step, so the two must stay inverse. Rotation has
    // no unit and is taken as it is; local scale is not carried over.
    mirror->transform()->SetLocalPosition(from.localPosition() * metersPerUnit);
    mirror->transform()->SetLocalRotation(from.localRotation());
    return mirror;
}

void UIPhysics::Add(engine::GameObject* uiItem) {
    if (!initialised || uiItem == nullptr) return;
    const std::vector<engine::Collider2D*> colliders = uiItem->GetComponents<engine::Collider2D>();
    if (colliders.empty()) return;
    // Written as a negated comparison so that NaN is refused too, which a test for `<= 0` would
    // let through. The check comes before MakeMirror, so a refused item leaves no empty mirror
    // behind.
    if (!(metersPerUnit > 0.0f)) {
        DevLog::Log("UIPhysics.Add: metersPerUnit must be above 0, not " + std::to_string(metersPerUnit));
        return;
    }
    engine::GameObject* mirror = MakeMirror(*uiItem);
    if (auto* body = uiItem->GetComponent<engine::Rigidbody2D>()) {
        CopyBody(*body, *mirror->AddComponent<engine::Rigidbody2D>());
        // Were the body left on the UI item, physics would move the item itself while the late
        // update also writes its position.
        engine::Object::Destroy(body);
    }
    for (engine::Collider2D* collider : colliders) {
        if (CopyCollider(*collider, *mirror, metersPerUnit) == nullptr) {
            DevLog::Log("UIPhysics.Add: Unhandled collider type " + TypeName(*collider));
            continue;
        }
        engine::Object::Destroy(collider);
    }
    if (auto* tracker = uiItem->GetComponent<TrackCollisions>()) {
        // A new tracker, not a copy: contacts gathered on the UI item before this point are not
        // transferred.
        mirror->AddComponent<TrackCollisions>();
        engine::Object::Destroy(tracker);
    }
    items.push_back({uiItem, mirror});
}

// The pointer leads into the `items` vector, so it holds only until the next Add or DestroyItem
// changes that vector.
UIPhysicsItem* UIPhysics::GetItem(const engine::GameObject* item) {
    if (!initialised || item == nullptr) return nullptr;
    auto found = std::find_if(items.begin(), items.end(), [item](const UIPhysicsItem& entry) {
        return entry.uiItem.Get() == item || entry.physicsItem.Get() == item;
    });
    return found == items.end() ? nullptr : &*found;
}

void UIPhysics::UIPhysicsOnLateUpdate() {
    // Read afresh each frame, so a change after Add moves the items already tracked: a mirror at x
    // 3 gives 300 with 0.01 but 150 with 0.02.
    const float unitsPerMeter = 1.0f / metersPerUnit;
    for (const UIPhysicsItem& entry : items) {
        engine::GameObject* ui = entry.uiItem.Get();
        engine::GameObject* mirror = entry.physicsItem.Get();
        if (ui == nullptr || mirror == nullptr) continue;  // gone with its scene
        engine::Transform& from = *mirror->transform();
        ui->transform()->SetLocalPosition(from.localPosition() * unitsPerMeter);
        ui->transform()->SetLocalRotation(from.localRotation());
    }
}

void UIPhysics::DestroyItem(const UIPhysicsItem& item) {
    auto found = std::find_if(items.begin(), items.end(), [&item](const UIPhysicsItem& entry) {
        // Get gives null for an object that is gone, which would make two dead entries look equal
        // and drop the wrong one. The raw references still tell them apart.
        return entry.uiItem.GetEvenIfDestroying() == item.uiItem.GetEvenIfDestroying() &&
               entry.physicsItem.GetEvenIfDestroying() == item.physicsItem.GetEvenIfDestroying();
    });
    if (found == items.end()) return;
    if (engine::GameObject* mirror = found->physicsItem.Get()) engine::Object::Destroy(mirror);
    // `item` may be a reference to this very element, as it is when DestroyAllItems calls, so it
    // must not be read after the erase.
    items.erase(found);
}

// The front entry matches itself at the latest, so each call removes one entry and the loop ends
// even when mirrors are already gone.
void UIPhysics::DestroyAllItems() {
    while (!items.empty()) DestroyItem(items.front());
}

// Forgets the references without destroying any mirror. Clearing the flag lets the next Init build
// a new root and listen again.
void UIPhysics::Reset() {
    initialised = false;
    metersPerUnit = 1.0f;
    items.clear();
    root_ = nullptr;
}

}  // namespace lib
