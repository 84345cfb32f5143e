/*
 * Stores the rotation until the next Update, which applies it and disables the component, so later
 * updates leave the sprite alone.
 */
#include "game/wool/FlatSprite.h"

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"

namespace game {

REGISTER_COMPONENT(FlatSprite) {}

void FlatSprite::SetRotation(float rotation) { rot = engine::Quaternion::Euler(0.0f, 0.0f, rotation); }

void FlatSprite::Update() {
    transform()->SetRotation(rot);
    SetEnabled(false);  // acts once
}

}  // namespace game
