// How a renderer draws: its main texture (with a scale and an offset of the texture
// coordinates), a colour that tints it, and the render queue that orders it among other
// drawings (lower first; 3000 is ordinary transparent geometry).
// Materials are shared by every renderer that names the same one; a renderer's material()
// makes it a copy of its own on first access (Renderer.h).
// Loaded as a resource from ".mat" files: {"mainTexture": "Art/face", "color": [1, 1, 1, 1],
// "mainTextureScale": [1, 1], "mainTextureOffset": [0, 0], "renderQueue": 3000}, all optional.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    static constexpr int kTransparentQueue = 3000;

    std::string name;
    std::shared_ptr<Texture> mainTexture;  // none: drawn in the colour alone
    Vector2 mainTextureScale{1, 1};   // texture coordinates are uv * scale + offset
    Vector2 mainTextureOffset{0, 0};
    Color color = Color::White();
    int renderQueue = kTransparentQueue;

    // What a renderer without a material draws with: no texture, white, queue 3000.
    static const Material& Default();
};

}  // namespace engine
