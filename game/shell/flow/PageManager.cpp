/*
 * Shows and hides a page as one unit, together with its pictures and the touch colliders of its
 * buttons. Pictures add themselves through RegisterTexture, while buttons are gathered once in
 * Start. Hiding switches the colliders off, but showing leaves them as they were, so the caller
 * turns them on with EnableButtons.
 */
#include "game/shell/flow/PageManager.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/TypeDescription.h"
#include "game/shell/base/Global.h"
#include "game/shell/flow/TextureManager.h"

namespace game {

REGISTER_COMPONENT(PageManager) {
    d.Operation("ShowPage", &PageManager::ShowPage);
    d.Operation("EnableButtons", &PageManager::EnableButtons);
}

void PageManager::Start() { CollectButtons(); }

// Every button keeps its default colour in every state: a page's buttons are pictures that
// should not grey out while the page fades in with its buttons switched off.
void PageManager::CollectButtons() {
    // A second pass would append each button to the list again.
    if (collected_) return;
    collected_ = true;
    for (ui::UIButton* button : gameObject()->GetComponentsInChildren<ui::UIButton>()) {
        button->hover = button->defaultColor;
        button->pressed = button->defaultColor;
        button->disabledColor = button->defaultColor;
        buttons.emplace_back(button);
    }
}

void PageManager::ShowPage(bool show) {
    // A picture registers in its own Awake, so one that has not woken yet is not in this list and
    // gets no Load call.
    for (const engine::Ref<TextureManager>& tm : textures) {
        if (tm) tm->Load(show);
    }
    gameObject()->SetActive(show);
    if (show) {
        Global::DebugLog("Shown page: " + gameObject()->name());
    } else {
        Global::DebugLog("....Hid page: " + gameObject()->name());
        EnableButtons(false);
    }
}

void PageManager::EnableButtons(bool enable) {
    Global::DebugLog("EnableButtons: " + gameObject()->name() + " = " + (enable ? "True" : "False"));
    for (const engine::Ref<ui::UIButton>& button : buttons) {
        if (!button) continue;
        // Only a collider on the button's own object counts; a button without one is passed over.
        if (auto* collider = button->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(enable);
    }
}

void PageManager::RegisterTexture(TextureManager* tm) { textures.emplace_back(tm); }

}  // namespace game
