/*
 * Wires up the named buttons under a view: Init gives each a forwarding component and subscribes
 * that to the button's click, and SetInteractable later switches the buttons that carry such a
 * component.
 */
#include "lib/input/Buttons.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/platform/objects/SceneObjects.h"
#include "ui/input/UIButton.h"

namespace lib {

namespace {
bool NamedAsButton(const engine::GameObject& object) { return object.name().starts_with(Buttons::kPrefix); }
}  // namespace

void Buttons::Init(engine::GameObject* view, const ButtonComponent::ClickHandler& clickHandler) {
    if (view == nullptr) return;
    for (engine::GameObject* object : SceneObjects::FindAllChildren(view)) {
        // Skipping objects already wired makes a repeated Init harmless: no second subscription is
        // added, and the first handler stays in place.
        if (!NamedAsButton(*object) || object->GetComponent<ButtonComponent>() != nullptr) continue;
        auto* button = object->GetComponent<ui::UIButton>();
        if (button == nullptr) {
            DevLog::Log("Buttons.Init: Missing Button component: " + SceneObjects::FullPath(object));
            continue;
        }
        auto* forwarder = object->AddComponent<ButtonComponent>();
        if (forwarder == nullptr) {
            DevLog::Log("Buttons.Init: Could not add ButtonComponent to " + SceneObjects::FullPath(object));
            continue;
        }
        forwarder->clickHandler = clickHandler;
        // The listener holds a Ref and checks it at each click, so a click after the forwarder is
        // gone does nothing.
        button->AddClickListener([watched = engine::Ref<ButtonComponent>(forwarder)] {
            if (ButtonComponent* alive = watched.Get()) alive->OnClick();
        });
    }
}

void Buttons::SetInteractable(engine::GameObject* view, bool interactable) {
    if (view == nullptr) return;
    for (engine::GameObject* object : SceneObjects::FindAllChildren(view)) {
        // Buttons that Init has not wired are left as they are.
        if (!NamedAsButton(*object) || object->GetComponent<ButtonComponent>() == nullptr) continue;
        auto* button = object->GetComponent<ui::UIButton>();
        if (button == nullptr) {
            DevLog::Log("Buttons.SetInteractive: Missing Button component: " + SceneObjects::FullPath(object));
            continue;
        }
        button->SetInteractable(interactable);
    }
}

}  // namespace lib
