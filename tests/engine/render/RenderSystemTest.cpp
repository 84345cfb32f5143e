/*
 * Draws small scenes through the whole render system and checks the result by pixel colour or by
 * the counts of quads and draw calls. A test makes cameras and renderers, runs a frame, then reads
 * the screen at world points or at raw pixels; when only the counts matter, a step without reading
 * back is enough. Together the tests fix the rules of drawing: cameras go by depth, and within a
 * camera renderers go by queue, sorting order, distance and last arrival. The last tests build the
 * same kind of scene from JSON files instead of code.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderTestScene.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace wooltest;

class RenderSystemTest : public RenderTest {
protected:
    engine::RenderSystem& system() { return *engine::RenderSystem::Current(); }
};

TEST_F(RenderSystemTest, HelloRedSpriteOnBlue) {
    MakeCamera("Camera", Color::Blue());
    MakeSprite("Red", {0, 0, 0}, 2.0f, Color::Red());
    const auto screen = Frame();
    EXPECT_EQ(At(screen, 0, 0), kRed);
    // The sprite spans -1 to 1 on both axes. At 20 pixels a unit, 0.9 and 1.1 lie two pixels to
    // either side of its edge.
    EXPECT_EQ(At(screen, 0.9f, -0.9f), kRed);
    EXPECT_EQ(At(screen, 1.1f, 0), kBlue);
    EXPECT_EQ(At(screen, 0, -1.1f), kBlue);
}

TEST_F(RenderSystemTest, NothingOpensWithoutCameras) {
    MakeSprite("Lonely", {0, 0, 0});
    Step();
    // A sprite is there to be drawn, but without a camera nothing reaches the count.
    EXPECT_EQ(system().quadsDrawn(), 0);
}

// A scene of a sprite, a textured quad and particles, checked by colour at known places.
TEST_F(RenderSystemTest, SpritesQuadAndParticlesLandWhereTheyShould) {
    MakeCamera("Camera", Color::Black());
    MakeSprite("Sprite", {0, 3, 0}, 1.0f, Color::Red());

    // The quad's texture: left half green, right half blue; the material shows the right
    // half only (scale 0.5, offset 0.5), stretched over a quad 2 units wide.
    auto* quadObject = GameObject::Create("Quad");
    quadObject->transform()->SetLocalScale({2, 2, 1});
    auto* quad = quadObject->AddComponent<engine::QuadRenderer>();
    auto texture = std::make_shared<engine::Texture>(2, 1);
    texture->SetPixels32(std::vector<engine::Color32>{kGreen, kBlue});
    // Point filtering keeps the border between the two texels sharp; smoothing would mix green
    // into the blue near the quad's left edge.
    texture->SetFilterMode(engine::FilterMode::Point);
    texture->Apply();
    quad->material().mainTexture = texture;
    quad->material().mainTextureScale = {0.5f, 1};
    quad->material().mainTextureOffset = {0.5f, 0};

    auto* particlesObject = GameObject::Create("Particles");
    particlesObject->transform()->SetPosition({0, -3, 0});
    auto* particles = particlesObject->AddComponent<engine::ParticleSystem>();
    particles->emissionEnabled = false;
    // Without speed or fading, and with a long life, the particles stay where they were emitted in
    // their exact colour, so the pixel can be compared exactly.
    particles->startSpeed = 0.0f;
    particles->startSize = 1.0f;
    particles->startLifetime = 10.0f;
    particles->fadeOut = false;
    particles->startColor = Color::Green();
    particles->Emit(3);

    const auto screen = Frame();
    EXPECT_EQ(At(screen, 0, 3), kRed);
    // The left edge tells whether the offset is applied: with the whole texture shown, it would be
    // green here.
    EXPECT_EQ(At(screen, -0.9f, 0), kBlue);
    EXPECT_EQ(At(screen, 0.9f, 0), kBlue);
    EXPECT_EQ(At(screen, 0, -3), kGreen);
    // Background between the quad, which ends at y -1, and the particles, which begin around y
    // -2.5.
    EXPECT_EQ(At(screen, 0, -1.6f), kBlack);
    EXPECT_EQ(At(screen, 1.6f, 0), kBlack);
}

// Two overlapping sprites, red made first: which colour ends on top.
TEST_F(RenderSystemTest, DrawOrderIsQueueThenSortingOrderThenDepth) {
    struct Case {
        const char* name;
        int redQueue, greenQueue;
        int redOrder, greenOrder;
        float redZ, greenZ;
        engine::Color32 top;
    };
    // Where one key is said to outrank another, the lower key is set to argue for the other
    // colour. In the fifth row, for instance, red lies farther away at z 5 but wins by its sorting
    // order. The camera stands at negative z, so a smaller z is nearer.
    const Case cases[] = {
        {"ties keep the order of arrival", 3000, 3000, 0, 0, 0, 0, kGreen},
        {"a later render queue draws over", 3100, 3000, 0, 0, 0, 0, kRed},
        {"the queue outranks the sorting order", 3000, 3100, 5, 0, 0, 0, kGreen},
        {"a higher sorting order draws over", 3000, 3000, 2, 1, 0, 0, kRed},
        {"the sorting order outranks depth", 3000, 3000, 1, 0, 5, 0, kRed},
        {"the nearer draws over", 3000, 3000, 0, 0, -1, 1, kRed},
        {"the farther draws first", 3000, 3000, 0, 0, 1, -1, kGreen},
    };
    MakeCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Red is made before green in every round, so a tie ends with green on top.
        auto* red = MakeSprite("Red", {0, 0, c.redZ}, 2.0f, Color::Red());
        auto* green = MakeSprite("Green", {0, 0, c.greenZ}, 2.0f, Color::Green());
        red->material().renderQueue = c.redQueue;
        green->material().renderQueue = c.greenQueue;
        red->sortingOrder = c.redOrder;
        green->sortingOrder = c.greenOrder;
        EXPECT_EQ(At(Frame(), 0, 0), c.top);
        // Both go before the next case; sprites left over from this one would take part in its
        // order.
        engine::Object::DestroyImmediate(red->gameObject());
        engine::Object::DestroyImmediate(green->gameObject());
    }
}

// Renderers that come and go (switched off and on, many at once, between frames or not) keep
// the order of their last arrival among ties: the last one switched on draws on top.
TEST_F(RenderSystemTest, TiesDrawInTheOrderOfTheirLastArrivalThroughComingAndGoing) {
    MakeCamera();
    auto* red = MakeSprite("Red", {0, 0, 0}, 2.0f, Color::Red());
    auto* green = MakeSprite("Green", {0, 0, 0}, 2.0f, Color::Green());
    std::vector<engine::Renderer*> others;
    for (int i = 0; i < 20; ++i) others.push_back(MakeSprite("Blue", {0, 0, 0}, 2.0f, Color::Blue()));
    for (engine::Renderer* other : others) other->SetEnabled(false);  // most of the list gone at once
    EXPECT_EQ(At(Frame(), 0, 0), kGreen);

    // Off and on again counts as a new arrival, which moves red from before green to the end of
    // the order.
    red->SetEnabled(false);
    red->SetEnabled(true);
    EXPECT_EQ(At(Frame(), 0, 0), kRed);
    // Number 7 arrived before red at first, yet it now comes last and covers it.
    others[7]->SetEnabled(true);
    EXPECT_EQ(At(Frame(), 0, 0), kBlue);
    green->gameObject()->SetActive(false);  // from before the others: they keep their order
    EXPECT_EQ(At(Frame(), 0, 0), kBlue);
    others[7]->SetEnabled(false);
    // With the blue sprite gone, green returns after red and so lies on top. Switching on red,
    // which is already on, must not change that.
    green->gameObject()->SetActive(true);
    red->SetEnabled(true);  // already there: no new arrival
    EXPECT_EQ(At(Frame(), 0, 0), kGreen);
    engine::Object::DestroyImmediate(green->gameObject());
    // Red is the only sprite still enabled.
    EXPECT_EQ(At(Frame(), 0, 0), kRed);
}

TEST_F(RenderSystemTest, CamerasDrawOnlyTheLayersOfTheirMask) {
    auto* camera = MakeCamera("Camera", Color::Blue());
    auto* sprite = MakeSprite("OnLayer9", {0, 0, 0}, 2.0f, Color::Red());
    sprite->gameObject()->SetLayer(9);
    // Every layer but 9, so only the camera's blue background is left to see.
    camera->cullingMask = ~(1 << 9);
    EXPECT_EQ(At(Frame(), 0, 0), kBlue);
    camera->cullingMask = 1 << 9;
    EXPECT_EQ(At(Frame(), 0, 0), kRed);
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderIntoTheirViewports) {
    auto* back = MakeCamera("Back", Color::Red());
    auto* front = MakeCamera("Front", Color::Green());
    front->rect = {0, 0, 0.5f, 1};  // the left half of the screen
    // The front camera draws second and clears only its own half: x 10 falls inside it, x 90
    // remains as the back camera left it.
    back->depth = 1;
    front->depth = 2;
    auto screen = Frame();
    EXPECT_EQ(screen.GetPixel32(10, 100), kGreen);
    EXPECT_EQ(screen.GetPixel32(90, 100), kRed);
    // Depth, not creation, decides: with the full-screen camera last it covers the other.
    back->depth = 3;
    // Drawing last over the full screen, the red camera's clear wipes out the green half.
    EXPECT_EQ(Frame().GetPixel32(10, 100), kRed);
}

TEST_F(RenderSystemTest, DisabledCamerasAndRenderersDrawNothing) {
    auto* under = MakeCamera("Under", Color::Blue());
    under->depth = -1;
    auto* camera = MakeCamera("Over", Color::Red());
    auto* sprite = MakeSprite("Sprite", {0, 0, 0}, 2.0f, Color::Green());
    sprite->SetEnabled(false);
    EXPECT_EQ(At(Frame(), 0, 0), kRed);
    sprite->SetEnabled(true);
    sprite->gameObject()->SetActive(false);
    EXPECT_EQ(At(Frame(), 0, 0), kRed);
    camera->SetEnabled(false);
    // A disabled camera does not clear either, so the blue of the camera beneath comes through.
    EXPECT_EQ(At(Frame(), 0, 0), kBlue);
}

TEST_F(RenderSystemTest, TranslucentTintsBlendOverWhatIsBelow) {
    MakeCamera("Camera", Color::Blue());
    auto* sprite = MakeSprite("Glass", {0, 0, 0}, 2.0f);
    sprite->color = Color(1, 0, 0, 0.5f);
    const auto pixel = At(Frame(), 0, 0);
    // Half of red's 255 and half of the blue beneath, give or take rounding.
    EXPECT_NEAR(pixel.r, 128, 2);
    EXPECT_EQ(pixel.g, 0);
    EXPECT_NEAR(pixel.b, 127, 2);
}

TEST_F(RenderSystemTest, SpritesSharingATextureDrawInOneCall) {
    MakeCamera();
    // One sprite object, and so one texture, is shared by all forty; separate textures would break
    // the batch.
    auto shared = engine::Sprite::Create(FlatTexture(Color::White()), {0, 0, 8, 8});
    for (int i = 0; i < 40; ++i) {
        auto* object = GameObject::Create("Tuft");
        // The tufts run from x -2 to 1.9, inside the 5 units the screen is wide, so none is
        // dropped from the count.
        object->transform()->SetPosition({-2.0f + 0.1f * i, 0, 0});
        object->AddComponent<engine::SpriteRenderer>()->sprite = shared;
    }
    Step();
    EXPECT_EQ(system().quadsDrawn(), 40);
    EXPECT_EQ(system().drawCalls(), 1);
}

TEST_F(RenderSystemTest, TexturesInterleavedByOrderBreakTheBatch) {
    MakeCamera();
    auto a = engine::Sprite::Create(FlatTexture(Color::Red()), {0, 0, 8, 8});
    auto b = engine::Sprite::Create(FlatTexture(Color::Green()), {0, 0, 8, 8});
    for (int i = 0; i < 4; ++i) {
        auto* renderer = GameObject::Create("S")->AddComponent<engine::SpriteRenderer>();
        // The sorting order forces red, green, red, green. Grouping the draws by texture would
        // save two calls but put the sprites in the wrong order, so each change of texture costs a
        // call.
        renderer->sprite = i % 2 == 0 ? a : b;
        renderer->sortingOrder = i;
    }
    Step();
    EXPECT_EQ(system().drawCalls(), 4);
}

TEST_F(RenderSystemTest, QuadsOutsideTheViewAreDropped) {
    MakeCamera();
    MakeSprite("Inside", {0, 0, 0});
    // The view reaches 2.5 units sideways and 5 up and down, so 40 is far outside on either axis.
    MakeSprite("FarRight", {40, 0, 0});
    MakeSprite("FarBelow", {0, -40, 0});
    Step();
    EXPECT_EQ(system().quadsDrawn(), 1);
}

TEST_F(RenderSystemTest, ACameraDrawsIntoItsTargetTexture) {
    auto* screenCamera = MakeCamera("ScreenCamera", Color::Blue());
    // With an empty mask this camera only clears the screen to blue. Any red there would have to
    // come from the other camera, which should draw into its texture alone.
    screenCamera->cullingMask = 0;
    auto* textureCamera = MakeCamera("TextureCamera", Color::Black());
    auto target = std::make_shared<engine::RenderTexture>(40, 40);
    textureCamera->targetTexture = target;
    MakeSprite("Red", {0, 0, 0}, 2.0f, Color::Red());
    const auto screen = Frame();
    EXPECT_EQ(At(screen, 0, 0), kBlue);

    // ReadPixels reads from the active target, so the texture is made active for the reading and
    // the screen is put back afterwards for whatever reads next.
    engine::RenderTexture::SetActive(target.get());
    engine::Texture read(40, 40);
    read.ReadPixels({0, 0, 40, 40}, 0, 0);
    engine::RenderTexture::SetActive(nullptr);
    // 40 pixels show 10 units: the 2-unit sprite covers the middle 8 x 8 pixels.
    EXPECT_EQ(read.GetPixel32(20, 20), kRed);
    // The covered pixels are 16 to 23 on both axes: 16 is the first one inside, while 14 and 25
    // lie just outside.
    EXPECT_EQ(read.GetPixel32(16, 16), kRed);
    EXPECT_EQ(read.GetPixel32(14, 20), kBlack);
    EXPECT_EQ(read.GetPixel32(20, 25), kBlack);
}

TEST_F(RenderSystemTest, PerspectiveCamerasShrinkWithDistance) {
    auto* camera = MakeCamera("Camera", Color::Black());
    camera->orthographic = false;
    camera->fieldOfView = 90.0f;  // at distance 10 the view is 20 units high: 10 pixels a unit
    MakeSprite("Near", {0, 0, 0}, 2.0f, Color::Red());
    const auto screen = Frame();
    EXPECT_EQ(screen.GetPixel32(50, 100), kRed);
    // Two units at 10 pixels each cover x 40 to 60. The orthographic view would give 20 pixels a
    // unit and still be red at 61.
    EXPECT_EQ(screen.GetPixel32(59, 100), kRed);
    EXPECT_EQ(screen.GetPixel32(61, 100), kBlack);
}

// The same scene through a scene file: components, fields and resources as JSON.
TEST_F(RenderSystemTest, SceneFilesSetRenderingFields) {
    auto red = FlatTexture(Color::Red(), 40, 40);  // 0.4 units at 100 pixels a unit
    const auto png = red->EncodeToPNG();
    // The picture and the material are written before the scene is loaded, since the scene refers
    // to them by path, without folder root or extension.
    WriteResource("resources/Art/red.png", std::string(png.begin(), png.end()));
    WriteResource("resources/Materials/redface.mat", R"({"mainTexture": "Art/red", "renderQueue": 3001})");
    WriteResource("scenes/tiny.json", R"({"objects": [
        {"name": "Camera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#0000ff"}]},
        {"name": "Sprite", "position": [0, 2, 0],
         "components": [{"type": "SpriteRenderer", "sprite": "Art/red", "sortingOrder": 4}]},
        {"name": "Face", "position": [0, -2, 0],
         "components": [{"type": "QuadRenderer", "material": "Materials/redface"}]}
    ]})");
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("tiny"));
    auto* sprite = GameObject::Find("Sprite")->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite->sprite);
    EXPECT_EQ(sprite->sortingOrder, 4);
    // The scene names a plain picture, so the sprite gets the default scale of 100 pixels a unit.
    EXPECT_EQ(sprite->sprite->pixelsPerUnit, 100.0f);
    auto* face = GameObject::Find("Face")->GetComponent<engine::QuadRenderer>();
    EXPECT_EQ(face->drawingMaterial().renderQueue, 3001);
    const auto screen = Frame();
    EXPECT_EQ(At(screen, 0, 2), kRed);
    // The sprite is 0.4 units wide and reaches only 0.2 from its centre, so 0.3 already shows the
    // background set in the file.
    EXPECT_EQ(At(screen, 0.3f, 2), kBlue);
    EXPECT_EQ(At(screen, 0, -2), kRed);
    // The quad is one unit wide whatever the size of its texture: its edge lies at 0.5, between
    // this probe and the next.
    EXPECT_EQ(At(screen, 0.45f, -2), kRed);
    EXPECT_EQ(At(screen, 0.55f, -2), kBlue);
}

TEST_F(RenderSystemTest, MissingTexturesLeaveRenderersInert) {
    WriteResource("resources/Materials/lost.mat", R"({"mainTexture": "Art/nowhere", "color": "#00ff00"})");
    WriteResource("scenes/lost.json", R"({"objects": [
        {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
        {"name": "Sprite", "components": [{"type": "SpriteRenderer", "sprite": "Art/missing"}]},
        {"name": "Face", "components": [{"type": "QuadRenderer", "material": "Materials/lost"}]}
    ]})");
    // Cleared so that the counts below take in only the messages of this load.
    console_.Clear();
    // Missing resources do not make the load fail; each is reported once, and the objects are
    // still created with their components.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("lost"));
    EXPECT_EQ(console_.Count("Art/missing"), 1);
    EXPECT_EQ(console_.Count("Art/nowhere"), 1);
    auto* sprite = GameObject::Find("Sprite")->GetComponent<engine::SpriteRenderer>();
    EXPECT_FALSE(sprite->sprite);
    auto* face = GameObject::Find("Face")->GetComponent<engine::QuadRenderer>();
    EXPECT_FALSE(face->drawingMaterial().mainTexture);
    // The material without its texture draws its colour alone; the sprite draws nothing.
    EXPECT_EQ(At(Frame(), 0, 0), kGreen);
    // Only the quad is counted: a sprite renderer without a sprite adds nothing.
    EXPECT_EQ(system().quadsDrawn(), 1);
}

}  // namespace
