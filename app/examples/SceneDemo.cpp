/*
 * Drives two kinds of scene from one component, told apart by which references the scene sets.
 * Start and Drop work on the physics mirrors and share startPlaces, while Update and the Go
 * operations work on the static Transition history. Start must run before Drop has anything to
 * restore.
 */
#include "app/examples/SceneDemo.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "lib/scene/Transition.h"
#include "lib/scene/UIPhysics.h"
#include "ui/widgets/UILabel.h"

namespace lib {

REGISTER_COMPONENT(SceneDemo) {
    d.Field("nextScene", &SceneDemo::nextScene);
    d.Field("historyLabel", &SceneDemo::historyLabel);
    d.Field("physicsItems", &SceneDemo::physicsItems);
    d.Operation("GoNext", &SceneDemo::GoNext);
    d.Operation("GoBack", &SceneDemo::GoBack);
    d.Operation("Drop", &SceneDemo::Drop);
}

void SceneDemo::Start() {
    if (!physicsItems) return;
    UIPhysics::metersPerUnit = kMetersPerUIPixel;
    UIPhysics::Init();
    UIPhysics::TrackItems(physicsItems);
    for (const UIPhysicsItem& item : UIPhysics::items) {
        // An item without a mirror still gets a zero entry, so that index i here keeps matching
        // index i in UIPhysics::items.
        startPlaces.push_back(item.physicsItem ? item.physicsItem->transform()->localPosition() : engine::Vector3{});
    }
}

void SceneDemo::Update() {
    if (!historyLabel) return;
    std::string text = "History:";
    for (const std::string& scene : Transition::history) text += " " + scene;
    if (Transition::history.empty()) text += " (empty)";
    historyLabel->text = text;
}

void SceneDemo::GoNext() { Transition::To(nextScene); }

void SceneDemo::GoBack() { Transition::GoBack(engine::SceneManager::activeSceneName()); }

void SceneDemo::Drop() {
    // Stops at the shorter list: with no recorded places, nothing moves.
    for (std::size_t i = 0; i < UIPhysics::items.size() && i < startPlaces.size(); ++i) {
        engine::GameObject* mirror = UIPhysics::items[i].physicsItem;
        if (mirror == nullptr) continue;
        mirror->transform()->SetLocalPosition(startPlaces[i]);
        mirror->transform()->SetLocalRotation({});
        // Without clearing both speeds, a body would leave its restored place still moving and
        // spinning as it was when dropped.
        if (auto* body = mirror->GetComponent<engine::Rigidbody2D>()) {
            body->SetVelocity({});
            body->SetAngularVelocity(0.0f);
        }
    }
}

}  // namespace lib
