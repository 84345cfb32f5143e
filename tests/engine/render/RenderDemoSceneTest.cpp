// The demo scene of the build's assets, drawn headless as the program draws it, checked by
// colour where its sprites, textured quad, particles and second camera are.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/EngineFixture.h"
#include "engine/application/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Color32;

class RenderDemoSceneTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(540, 960);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("render_demo"));
        Step(30);
        screen_.ReadPixels({0, 0, 540, 960}, 0, 0);
    }
    // The screen pixel under a world point, as the named camera sees it.
    Color32 Under(const char* cameraName, engine::Vector3 world) const {
        const auto* camera = engine::GameObject::Find(cameraName)->GetComponent<engine::Camera>();
        const engine::Vector3 p = camera->WorldToScreenPoint(world);
        return screen_.GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    static bool Near(Color32 c, int r, int g, int b, int tolerance = 6) {
        return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
    }
    static engine::Vector3 At(const char* path) { return engine::GameObject::Find(path)->transform()->position(); }

    engine::Texture screen_{540, 960};
};

TEST_F(RenderDemoSceneTest, TheFaceQuadShowsTheMiddleOfItsTexture) {
    // The centre of the face picture is skin; its blue side bars are cut off by the offset.
    EXPECT_TRUE(Near(Under("WorldCamera", At("Face")), 0xf4, 0xc7, 0xa1));
    EXPECT_TRUE(Near(Under("WorldCamera", At("Face") + engine::Vector3(-1.2f, -1.0f, 0)), 0xf4, 0xc7, 0xa1));
}

TEST_F(RenderDemoSceneTest, WoolSpritesShowTheirTints) {
    EXPECT_TRUE(Near(Under("WorldCamera", At("Wool/Yellow")), 0xf7, 0xd2, 0x3e));
    EXPECT_TRUE(Near(Under("WorldCamera", At("Wool/Red")), 0xe8, 0x47, 0x3f));
    EXPECT_TRUE(Near(Under("WorldCamera", At("Wool/Blue")), 0x3f, 0xa7, 0xe8));
}

TEST_F(RenderDemoSceneTest, SparklesRiseOverTheGrass) {
    const auto* sparkles = engine::GameObject::Find("Sparkles")->GetComponent<engine::ParticleSystem>();
    EXPECT_GT(sparkles->particleCount(), 15);
    // Just above the emitter the pale sparkles cover the green grass.
    const Color32 above = Under("WorldCamera", At("Sparkles") + engine::Vector3(0, 0.1f, 0));
    EXPECT_GT(above.r, 180);
    const Color32 grass = Under("WorldCamera", At("Sparkles") + engine::Vector3(2.5f, 0, 0));
    EXPECT_LT(grass.r, 160);
    EXPECT_GT(grass.g, grass.r);
}

TEST_F(RenderDemoSceneTest, TheSecondCameraDrawsItsLayerOverTheFirst) {
    EXPECT_TRUE(Near(Under("UICamera", At("Badge")), 0xe8, 0x47, 0x3f));
}

}  // namespace
