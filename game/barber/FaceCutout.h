// Cuts the player's face out of the photo for one head: the placed part of the photo
// (FacePlacement) becomes a square picture for the head's face, whose oval (FaceOval) is
// opaque and whose rim fades to clear over a few pixels. Towards the rim the photo's colour
// runs into the head's skin, so a light face does not sit as a patch in a darker head and the
// edge melts into the skin drawn behind it. Nothing of the photo beyond the oval is kept.
//
// Leans on the engine's textures only; it does not look for the face in the picture.
#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "game/barber/FacePlacement.h"

namespace engine {
class Texture;
}

namespace game {

class FaceCutout {
public:
    static constexpr int kSize = 256;          // pixels per side of the cut-out
    static constexpr float kSkinFrom = 0.6f;   // share of the oval's radius where the skin starts to show
    static constexpr float kFadeFrom = 0.9f;   // share of the radius where the face starts to fade out
    static constexpr float kSkinTint = 0.15f;  // how far the whole face leans to the skin, 0..1

    // The cut-out of `photo` (upright) placed by `placement`, leaning to `skin`; null for an
    // empty photo.
    static std::shared_ptr<engine::Texture> Make(const engine::Texture& photo, const FacePlacement& placement,
                                                 engine::Color skin);
    // At (u, v), each 0..1 across the cut-out: how opaque it is (1 inside the oval, falling
    // smoothly to 0 at the rim and beyond) and how much of the skin's colour it takes (the
    // tint inside, rising smoothly to all of it at the rim).
    static float Opacity(float u, float v);
    static float SkinShare(float u, float v);
};

}  // namespace game
