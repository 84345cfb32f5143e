// Gives a wool sprite its own turn: the rotation is set on the sprite's next frame (its first,
// or the next after a new turn), and from then on the sprite turns with its tuft, keeping the
// turn as an offset.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace game {

class FlatSprite final : public engine::Component {
public:
    // Degrees about the view axis, applied as the object's world rotation on its next frame.
    void SetRotation(float rotation);
    void Update() override;

private:
    engine::Quaternion rot = engine::Quaternion::Identity();
};

}  // namespace game
