// Draws its material on a square of one world unit centred on its object (scaled, turned and
// placed by the transform): the main texture mapped through the material's texture scale and
// offset, tinted by the material's colour; without a texture, the colour alone.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class QuadRenderer final : public Renderer {
public:
    void Draw(SpriteBatch& batch) override;
};

}  // namespace engine
