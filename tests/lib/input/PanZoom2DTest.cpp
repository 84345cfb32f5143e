/*
 * Drives a draggable, pinchable picture with simulated fingers and checks where it ends up and how
 * large it is. A test queues finger input, steps the engine so that the input is acted on, and
 * then reads the picture's transform or the component's state. The helpers share the last finger
 * place, so BeginDrag has to come before MoveBy, and a drag is lifted at that same place. Expected
 * values are worked out in world units from the pixel movements.
 */
#include "lib/input/PanZoom2D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/application/Application.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "lib/input/Touches.h"
#include "lib/platform/device/ScreenSize.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using lib::PanZoom2D;

// A 1000 x 1000 pixel screen showing 10 x 10 world units (100 pixels a unit), a picture
// under it, and fingers fed through the engine's input.
class PanZoom2DTest : public wooltest::EngineFixture {
protected:
    // The orthographic size is half the visible height, so 5 gives 10 world units over 1000
    // pixels, the ratio behind the expected values below. The last Step gives the new component a
    // frame before a test sends input.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(1000, 1000);
        GameObject* camera = GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->orthographicSize = 5.0f;
        lib::Touches::Init();
        picture = GameObject::Create("Picture");
        panZoom = picture->AddComponent<PanZoom2D>();
        Step();
    }
    engine::InputState& input() { return engine::InputModule::Current()->state(); }
    Vector3 at() const { return picture->transform()->position(); }
    // One finger pressed and moved past the cancel distance, so that the drag has begun.
    void BeginDrag(Vector2 from) {
        input().TouchDown(0, from);
        Step();
        // Twice the half-centimetre distance is well past the start of a drag, and measuring it
        // through ScreenSize keeps that true at other pixel densities.
        finger = from + Vector2{2 * lib::ScreenSize::centimetersToPixels(0.5f), 0};
        input().TouchMove(0, finger);
        Step();
        ASSERT_EQ(panZoom->state(), PanZoom2D::State::pan);
    }
    void MoveBy(Vector2 pixels) {
        finger = finger + pixels;
        input().TouchMove(0, finger);
        Step();
    }
    // Marks a box of the given half size around the picture's middle, moving with it.
    void Edges(float half) {
        GameObject* bl = GameObject::Create("EdgeBL", picture->transform());
        bl->transform()->SetLocalPosition({-half, -half, 0});
        GameObject* tr = GameObject::Create("EdgeTR", picture->transform());
        tr->transform()->SetLocalPosition({half, half, 0});
        edgeBL = bl;
        edgeTR = tr;
    }
    GameObject* Corner(const char* name, Vector3 where) {
        GameObject* corner = GameObject::Create(name);
        corner->transform()->SetPosition(where);
        return corner;
    }
    GameObject* picture = nullptr;
    PanZoom2D* panZoom = nullptr;
    GameObject* edgeBL = nullptr;
    GameObject* edgeTR = nullptr;
    Vector2 finger;
};

TEST_F(PanZoom2DTest, HelloADragMovesByTheFingersWorldMovementThenDriftsToRest) {
    BeginDrag({500, 500});
    // Read after BeginDrag, so the movement that started the drag stays out of the sums: two moves
    // of 20 and 10 pixels are 0.4 and 0.2 units.
    const Vector3 start = at();
    MoveBy({20, 10});
    MoveBy({20, 10});
    EXPECT_NEAR(at().x - start.x, 0.4f, 1e-4f);
    EXPECT_NEAR(at().y - start.y, 0.2f, 1e-4f);
    input().TouchUp(0, finger);
    float expected = 0.2f;  // the last frame's movement, then 0.8 of it at each frame
    int frames = 0;
    // The bound ends the loop if the picture does not come to rest. 0.2 x 0.8^18 is about 0.0036
    // and 0.2 x 0.8^19 about 0.0029, on either side of the resting speed of about 0.0032.
    while (frames < 200) {
        const float before = at().x;
        Step();
        ++frames;
        if (panZoom->state() == PanZoom2D::State::idle) break;
        EXPECT_NEAR(at().x - before, expected, 1e-4f) << "frame " << frames;
        expected *= 0.8f;
    }
    EXPECT_EQ(panZoom->state(), PanZoom2D::State::idle);
    // 0.2 x 0.8^k falls below sqrt(0.00001) after 19 drifting frames.
    EXPECT_NEAR(frames, 19, 1);
    const Vector3 rested = at();
    Step(5);
    EXPECT_EQ(at(), rested);
}

TEST_F(PanZoom2DTest, APinchScalesByTheFingersDistanceWithinTheLimits) {
    struct Case {
        float minZoom, maxZoom;
        float spread;  // final finger distance over the first
        float scale;
    };
    const Case cases[] = {
        {0.5f, 2.0f, 2.0f, 2.0f},
        {0.5f, 2.0f, 3.0f, 2.0f},   // held at the largest
        {0.5f, 2.0f, 0.25f, 0.5f},  // held at the smallest
        {3.0f, 0.5f, 4.0f, 3.0f},   // the limits the wrong way round still bound the scale
        {0.0f, 0.0f, 0.25f, PanZoom2D::kSmallestScale},  // a limit of 0 never shrinks it away
    };
    for (const Case& c : cases) {
        panZoom->minZoomFactor = c.minZoom;
        panZoom->maxZoomFactor = c.maxZoom;
        panZoom->ZoomTo(1.0f);
        input().TouchDown(0, {400, 500});
        input().TouchDown(1, {600, 500});
        Step();
        ASSERT_EQ(panZoom->state(), PanZoom2D::State::zoom);
        for (int step = 1; step <= 4; ++step) {
            // Half the distance between the fingers goes from 100 pixels to 100 x spread in four
            // equal steps. For a spread of 3 it is 150, 200, 250, 300, so the raw scale of 3
            // passes the limit of 2 and is held there.
            const float half = 100.0f * (1.0f + (c.spread - 1.0f) * static_cast<float>(step) / 4.0f);
            input().TouchMove(0, {500 - half, 500});
            input().TouchMove(1, {500 + half, 500});
            Step();
        }
        EXPECT_NEAR(panZoom->scale(), c.scale, 1e-4f) << c.minZoom << ".." << c.maxZoom << " x" << c.spread;
        EXPECT_NEAR(picture->transform()->localScale().x, c.scale, 1e-4f);
        input().TouchUp(0, {0, 0});
        input().TouchUp(1, {0, 0});
        Step(60);
    }
}

// The first distance between the fingers is 0, so dividing the later 100 pixels by it would give
// infinity. The scale has to stay at exactly 1 instead.
TEST_F(PanZoom2DTest, TwoFingersAtOnePointLeaveTheScaleFinite) {
    input().TouchDown(0, {500, 500});
    input().TouchDown(1, {500, 500});
    Step();
    input().TouchMove(0, {450, 500});
    input().TouchMove(1, {550, 500});
    Step();
    EXPECT_TRUE(std::isfinite(panZoom->scale()));
    EXPECT_EQ(panZoom->scale(), 1.0f);
    EXPECT_TRUE(std::isfinite(at().x));
}

TEST_F(PanZoom2DTest, ASmallObjectStaysInsideTheBigBoxAndALargeOneCoversTheSmallBox) {
    struct Case {
        const char* what;
        float half;      // the picture's half size, world units
        float dragPx;    // to the right
        float rightEdge;  // where its right edge ends, world x
        float leftEdge;
    };
    // The small picture starts with its right edge at 1 and is pulled 8 units, yet ends at 4. The
    // large one starts with its left edge at -6, and 3 units bring it to -3, where the limit also
    // has to stop the drift after the lift.
    const Case cases[] = {
        {"small: stops at the big box's right side", 1.0f, 800, 4.0f, 2.0f},
        {"large: its left edge never passes the small box's left side", 6.0f, 300, 9.0f, -3.0f},
    };
    for (const Case& c : cases) {
        picture->transform()->SetPosition({0, 0, 0});
        // Goes from the last child to the first, because a destroyed child leaves the list at once
        // and would shift the indices after it.
        for (int i = picture->transform()->childCount() - 1; i >= 0; --i) {
            engine::Object::DestroyImmediate(picture->transform()->GetChild(i)->gameObject());
        }
        Edges(c.half);
        panZoom->SetPanLimits(Corner("BigBL", {-4, -4, 0}), Corner("BigTR", {4, 4, 0}), Corner("SmallBL", {-3, -3, 0}),
                              Corner("SmallTR", {3, 3, 0}), edgeBL, edgeTR);
        BeginDrag({200, 500});
        for (float moved = 0; moved < c.dragPx; moved += 50) MoveBy({50, 0});
        input().TouchUp(0, finger);
        // The last move was 50 pixels, or 0.5 units; at 0.8 of that per frame the drift rests
        // after about 23 frames, so 60 are enough.
        Step(60);
        const float right = edgeTR->transform()->position().x;
        const float left = edgeBL->transform()->position().x;
        if (c.half < 3.0f) {
            EXPECT_NEAR(right, c.rightEdge, 1e-3f) << c.what;
        } else {
            EXPECT_LE(left, -3.0f + 1e-3f) << c.what;
            EXPECT_NEAR(left, c.leftEdge, 1e-3f) << c.what;
        }
    }
}

// With a time given, ZoomTo changes scale() but leaves the transform alone, and PanTo leaves the
// position alone. PanZoomTo takes no time here and sets place and size at once, without a frame in
// between.
TEST_F(PanZoom2DTest, TheTimedFormsOnlyStoreTheScaleAndWarn) {
    console_.Clear();
    panZoom->ZoomTo(1.5f, 2.0f);
    EXPECT_EQ(panZoom->scale(), 1.5f);
    EXPECT_EQ(picture->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(console_.Contains("tweening facility is not defined")) << console_.All();
    panZoom->PanTo({3, 3, 0}, 1.0f);
    EXPECT_EQ(at(), Vector3(0, 0, 0));
    panZoom->PanZoomTo({1, 2, 0}, 0.75f);
    EXPECT_EQ(at(), Vector3(1, 2, 0));
    EXPECT_NEAR(picture->transform()->localScale().x, 0.75f, 1e-6f);
}

TEST_F(PanZoom2DTest, WhileDisabledNothingMovesAndWithoutACameraOneLine) {
    panZoom->SetDisabled(true);
    // BeginDrag asserts the pan state, so a disabled component still follows the gesture; what it
    // holds back is the movement, here 1 unit for 100 pixels.
    BeginDrag({500, 500});
    const Vector3 start = at();
    MoveBy({100, 0});
    EXPECT_EQ(at(), start);

    GameObject* lonely = GameObject::Create("Lonely");
    engine::Object::DestroyImmediate(GameObject::Find("Camera"));
    lonely->AddComponent<PanZoom2D>();
    Step();
    EXPECT_NE(lib::DevPanel::component()->messages.find("PanZoom2D: No camera configured"), std::string::npos);
}

}  // namespace
