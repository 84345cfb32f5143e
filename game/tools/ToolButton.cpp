/*
 * Passes a click on to ToolManager under the object's own name, selecting before PlayToolSound
 * because that reads the newly chosen tool.
 */
#include "game/tools/ToolButton.h"

#include "engine/reflect/TypeDescription.h"
#include "game/tools/ToolManager.h"

namespace game {

REGISTER_COMPONENT(ToolButton) {
    d.Field("glowSprite", &ToolButton::glowSprite);
    d.Operation("OnClick", &ToolButton::OnClick);
}

void ToolButton::OnClick() {
    if (!ToolManager::sInst) return;
    ToolManager::sInst->ToolSelect(gameObject()->name());
    ToolManager::sInst->PlayToolSound();
}

}  // namespace game
