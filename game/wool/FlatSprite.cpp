#include "game/wool/FlatSprite.h"

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"

namespace game {

REGISTER_COMPONENT(FlatSprite) {}

// A new turn is applied on the sprite's next frame, even after the first.
void FlatSprite::SetRotation(float rotation) {
    rot = engine::Quaternion::Euler(0.0f, 0.0f, rotation);
    SetEnabled(true);
}

void FlatSprite::Update() {
    transform()->SetRotation(rot);
    SetEnabled(false);  // acts once
}

}  // namespace game
