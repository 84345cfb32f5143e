// The processor's compositor against OpenGL: a fixed scene of sprites (textures of varied
// colour and alpha, smoothed and not, scaled, turned, tinted, overlapping, some written
// opaque) drawn both ways looks the same within the tolerance; on the processor's path
// blending, tints and opaque writes give the colours the blend equation gives; and a large
// quad drawn from its kept pixels looks, to the bit, as it does drawn afresh.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/SoftCompositor.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/BothPaths.h"

namespace wooltest {
namespace {

class SoftCompositorTest : public RenderTest {
protected:
    void SetUp() override {
        engine::RenderDevice::ChoosePath(engine::RenderPath::Software);
        RenderTest::SetUp();
    }

    // A texture whose colour and alpha change across it, so that sampling errors show.
    static std::shared_ptr<engine::Texture> Gradient(engine::FilterMode filter) {
        constexpr int kSide = 16;
        auto texture = std::make_shared<engine::Texture>(kSide, kSide);
        std::vector<engine::Color32> pixels;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                pixels.push_back({static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                                  static_cast<std::uint8_t>((x ^ y) * 16), static_cast<std::uint8_t>(80 + (x + y) * 5)});
            }
        }
        texture->SetPixels32(pixels);
        texture->SetFilterMode(filter);
        texture->Apply();
        return texture;
    }

    static engine::SpriteRenderer* Place(std::shared_ptr<engine::Texture> texture, engine::Vector3 at, float size,
                                         float degrees, engine::Color tint, int order) {
        auto* object = engine::GameObject::Create("Sprite");
        object->transform()->SetPosition(at);
        object->transform()->SetLocalEulerAngles({0, 0, degrees});
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        const float side = static_cast<float>(texture->width());
        renderer->sprite = engine::Sprite::Create(std::move(texture), {0, 0, side, side}, {0.5f, 0.5f}, side / size);
        renderer->color = tint;
        renderer->sortingOrder = order;
        return renderer;
    }
};

TEST_F(SoftCompositorTest, AFixedSpriteSceneLooksTheSameOnBothPaths) {
    ASSERT_NE(MakeCamera("Camera", {0.2f, 0.3f, 0.4f, 1.0f}), nullptr);
    const auto smooth = Gradient(engine::FilterMode::Bilinear);
    const auto sharp = Gradient(engine::FilterMode::Point);
    Place(smooth, {0, 2, 0}, 4.0f, 0.0f, engine::Color::White(), 0);         // magnified, smoothed
    Place(sharp, {-1, -1, 0}, 3.3f, 30.0f, engine::Color::White(), 1);       // turned, texel edges
    Place(smooth, {1, -2, 0}, 2.5f, -50.0f, {1.0f, 0.5f, 0.2f, 0.7f}, 2);   // tinted and faded
    Place(FlatTexture({0.9f, 0.8f, 0.1f, 1.0f}), {0.5f, 3.5f, 0}, 1.7f, 10.0f, engine::Color::White(), 3);
    Place(smooth, {0, 0, 0}, 0.6f, 75.0f, {0.3f, 1.0f, 0.6f, 1.0f}, 4);      // shrunk below its texels
    Place(FlatTexture({1, 1, 1, 0.5f}), {-2, 3, 0}, 2.0f, 0.0f, {0.0f, 0.0f, 1.0f, 1.0f}, 5);
    Step(2);
    ExpectSameOnBothPaths("sprites");
}

TEST_F(SoftCompositorTest, BlendsTintsAndOpaqueWritesGiveTheBlendEquationsColours) {
    ASSERT_NE(MakeCamera("Camera", {0.0f, 0.0f, 1.0f, 1.0f}), nullptr);
    struct Case {
        engine::Color texture, tint;
        float x;                   // world units (the screen shows -2.5..2.5), on a blue background
        engine::Color32 expected;  // blended by alpha (colour and alpha: a + t.a * (1 - a))
    };
    const Case cases[] = {
        {{1, 0, 0, 0.5f}, engine::Color::White(), -1.8f, {128, 0, 127, 255}},  // half red over blue
        {{1, 1, 1, 1}, {0.5f, 1.0f, 0.0f, 1.0f}, -0.6f, {128, 255, 0, 255}},   // a white texture takes the tint
        {{1, 1, 1, 1}, {1.0f, 1.0f, 1.0f, 0.0f}, 0.6f, {0, 0, 255, 255}},      // a clear tint leaves the background
        {{0.2f, 0.4f, 0.6f, 1}, {1, 1, 1, 0.25f}, 1.8f, {13, 25, 230, 255}},   // a quarter of a colour
    };
    for (const Case& c : cases) Place(FlatTexture(c.texture), {c.x, 0, 0}, 1.0f, 0.0f, c.tint, 0);
    const engine::Texture screen = Frame();
    ASSERT_TRUE(engine::RenderDevice::Current()->software());
    for (const Case& c : cases) {
        const engine::Color32 got = At(screen, c.x, 0.0f);
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(got.r, c.expected.r, 1);
        EXPECT_NEAR(got.g, c.expected.g, 1);
        EXPECT_NEAR(got.b, c.expected.b, 1);
        EXPECT_NEAR(got.a, c.expected.a, 1);
    }
}

TEST_F(SoftCompositorTest, AnOpaqueWriteKeepsTheSourceAsItIs) {
    // A draw the batch knows is fully opaque replaces the target's pixels, alpha included.
    engine::RenderDevice* device = engine::RenderDevice::Acquire();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->software());
    ASSERT_TRUE(device->BindTarget(nullptr));
    device->Clear({0, 1, 0, 1});
    const engine::Vertex2D quad[4] = {{10, 10, 200, 100, 50, 128, 0, 0},
                                      {60, 10, 200, 100, 50, 128, 1, 0},
                                      {60, 60, 200, 100, 50, 128, 1, 1},
                                      {10, 60, 200, 100, 50, 128, 0, 1}};
    const int corners[6] = {0, 1, 2, 0, 2, 3};
    device->Draw(nullptr, quad, corners, engine::BlendMode::Opaque);
    engine::Texture shot(kWidth, kHeight);
    ASSERT_TRUE(shot.ReadPixels({0, 0, kWidth, kHeight}, 0, 0));
    // (35, 35) from the top is inside the quad; (5, 5) from the top is the cleared green.
    EXPECT_EQ(shot.GetPixel32(35, kHeight - 1 - 35), (engine::Color32{200, 100, 50, 128}));
    EXPECT_EQ(shot.GetPixel32(5, kHeight - 1 - 5), kGreen);
    // Each pixel whose centre lies inside is drawn once: the quad covers exactly 50 x 50.
    int inside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) inside += shot.GetPixel32(x, y) == kGreen ? 0 : 1;
    }
    EXPECT_EQ(inside, 50 * 50);
    device->Present();
}

// A large turned, tinted, half-clear quad still on screen over a small sprite that moves
// every frame, then its texture changed and the quad moved: every frame drawn with the quad's
// pixels kept is the frame drawn without keeping them, pixel for pixel.
TEST_F(SoftCompositorTest, AStillQuadDrawnFromItsKeptPixelsIsTheQuadDrawnAfresh) {
    ASSERT_NE(MakeCamera("Camera", {0.2f, 0.3f, 0.4f, 1.0f}), nullptr);
    engine::SpriteRenderer* mover = Place(Gradient(engine::FilterMode::Point), {0, 0, 0}, 1.5f, 0.0f, engine::Color::White(), 0);
    const auto texture = Gradient(engine::FilterMode::Bilinear);
    engine::SpriteRenderer* still = Place(texture, {0.2f, -0.5f, 0}, 6.0f, 15.0f, {1.0f, 0.8f, 0.6f, 0.7f}, 1);
    engine::RenderDevice* device = engine::RenderDevice::Acquire();
    ASSERT_NE(device, nullptr);
    device->SkipUnchangedFrames(false);
    Step(1);
    engine::SoftCompositor* compositor = device->compositor();
    ASSERT_NE(compositor, nullptr);

    constexpr int kFrames = 8;
    const std::vector<engine::Color32> original = texture->GetPixels32();
    auto play = [&](bool keep) {
        compositor->KeepStillQuads(keep);
        texture->SetPixels32(original);
        texture->Apply();
        still->transform()->SetPosition({0.2f, -0.5f, 0});
        std::vector<engine::Texture> shots;
        for (int frame = 0; frame < kFrames; ++frame) {
            mover->transform()->SetPosition({-1.5f + 0.4f * static_cast<float>(frame), 1.0f, 0});
            if (frame == 4) {  // new pixels: kept again from the next frame
                texture->SetPixel(5, 9, {1.0f, 0.0f, 0.0f, 1.0f});
                texture->Apply();
            }
            if (frame == 6) still->transform()->SetPosition({0.3f, -0.5f, 0});
            Step(1);
            shots.push_back(Capture());
        }
        return shots;
    };
    const long long keptBefore = compositor->keptDraws();
    const std::vector<engine::Texture> kept = play(true);
    EXPECT_GE(compositor->keptDraws() - keptBefore, 2) << "the quad was drawn from its kept pixels";
    const std::vector<engine::Texture> fresh = play(false);
    for (int frame = 0; frame < kFrames; ++frame) {
        SCOPED_TRACE(frame);
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) differing += kept[frame].GetPixel32(x, y) == fresh[frame].GetPixel32(x, y) ? 0 : 1;
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace wooltest
