// Small scenes for rendering tests: a 100 x 200 screen, an orthographic camera showing
// 10 world units from bottom to top (20 pixels a unit, the origin at pixel (50, 100)),
// flat-coloured textures, and reading the screen back.
#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "engine/application/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
inline void PrintTo(const Color32& c, std::ostream* out) {
    *out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace wooltest {

inline constexpr engine::Color32 kRed{255, 0, 0, 255};
inline constexpr engine::Color32 kGreen{0, 255, 0, 255};
inline constexpr engine::Color32 kBlue{0, 0, 255, 255};
inline constexpr engine::Color32 kBlack{0, 0, 0, 255};
inline constexpr engine::Color32 kWhite{255, 255, 255, 255};

class RenderTest : public EngineFixture {
protected:
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 200;
    static constexpr float kPixelsPerUnit = 20.0f;

    void SetUp() override {
        EngineFixture::SetUp();
        UseOwnRuntimeFolder();  // makes a new engine, so the screen size is set after it
        engine::Screen::SetSize(kWidth, kHeight);
    }

    static engine::Camera* MakeCamera(const char* name = "Camera", engine::Color background = engine::Color::Black()) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
        camera->backgroundColor = background;
        return camera;
    }

    static std::shared_ptr<engine::Texture> FlatTexture(engine::Color color, int width = 8, int height = 8) {
        auto texture = std::make_shared<engine::Texture>(width, height);
        texture->SetPixels(std::vector<engine::Color>(static_cast<std::size_t>(width) * height, color));
        texture->Apply();
        return texture;
    }

    // A sprite of `worldSize` units square (white unless told), centred on its object.
    static engine::SpriteRenderer* MakeSprite(const char* name, engine::Vector3 position, float worldSize = 1.0f,
                                             engine::Color textureColor = engine::Color::White()) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = engine::Sprite::Create(FlatTexture(textureColor), {0, 0, 8, 8}, {0.5f, 0.5f}, 8.0f / worldSize);
        return renderer;
    }

    // Renders one frame and reads the whole screen back.
    engine::Texture Frame() {
        Step();
        return Capture();
    }
    static engine::Texture Capture() {
        engine::Texture screen(kWidth, kHeight);
        screen.ReadPixels({0, 0, kWidth, kHeight}, 0, 0);
        return screen;
    }
    // The screen pixel at world (x, y) for the test camera.
    static engine::Color32 At(const engine::Texture& screen, float worldX, float worldY) {
        return screen.GetPixel32(static_cast<int>(kWidth / 2 + worldX * kPixelsPerUnit),
                                 static_cast<int>(kHeight / 2 + worldY * kPixelsPerUnit));
    }
};

}  // namespace wooltest
