/*
 * Hands the button's piece number to the AccessoryManager at the press; the release, or a missing
 * manager, does nothing.
 */
#include "game/tools/PieceButton.h"

#include "engine/reflect/TypeDescription.h"
#include "game/tools/AccessoryManager.h"

namespace game {

REGISTER_COMPONENT(PieceButton) { d.Field("piece", &PieceButton::piece); }

void PieceButton::OnPress(bool pressed) {
    if (pressed && AccessoryManager::sInst) AccessoryManager::sInst->PickFromTray(piece);
}

}  // namespace game
