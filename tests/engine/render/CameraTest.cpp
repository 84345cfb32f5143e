/*
 * Pins down the camera's arithmetic without drawing anything: world to screen and back, rays
 * through screen points, layer masks, and which cameras are listed and in what order. The tests
 * share one set-up, a camera at z -10 that sees 10 units of height on a 100 x 200 screen, so the
 * expected pixels can be worked out by hand. Screen y grows upwards, and the z of a screen point
 * is the distance in front of the camera, which the way back to the world needs.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::Vector3;
using namespace wooltest;

class CameraTest : public RenderTest {};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, HelloWorldToScreen) {
    auto* camera = MakeCamera();
    // The origin is the middle of the 100 x 200 screen; 20 pixels a unit; z the distance.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {50, 100, 10});
    // One unit right is 50 + 20 = 70, two units down is 100 - 40 = 60.
    ExpectNear(camera->WorldToScreenPoint({1, -2, 0}), {70, 60, 10});
    EXPECT_EQ(camera->pixelWidth(), 100);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreen) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 cameraPosition;
        Vector3 cameraEuler;
        engine::Rect viewport;
    };
    // Each row adds one difficulty to the round trip: a turn about z, a viewport that shifts and
    // shrinks the picture, perspective, and a downward tilt that gives points of equal z different
    // distances.
    const Case cases[] = {
        {"orthographic", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {"moved and turned", true, {3, -1, -10}, {0, 0, 30}, {0, 0, 1, 1}},
        {"in a viewport", true, {0, 0, -10}, {0, 0, 0}, {0.5f, 0.25f, 0.5f, 0.5f}},
        {"perspective", false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {"perspective looking down", false, {0, 5, -10}, {20, 0, 0}, {0, 0, 1, 1}},
    };
    auto* camera = MakeCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The one camera serves all rows, so each row sets all four settings and nothing is left
        // over from the row before.
        camera->orthographic = c.orthographic;
        camera->transform()->SetPosition(c.cameraPosition);
        camera->transform()->SetEulerAngles(c.cameraEuler);
        camera->rect = c.viewport;
        // The last point lies off the z = 0 plane, so the distance carried in the screen point's z
        // has to be right as well.
        for (Vector3 world : {Vector3{0, 0, 0}, Vector3{1.5f, -2, 0}, Vector3{-3, 4, 2}}) {
            const Vector3 screen = camera->WorldToScreenPoint(world);
            ExpectNear(camera->ScreenToWorldPoint(screen), world);
        }
    }
}

TEST_F(CameraTest, ViewportsPlaceTheCentre) {
    auto* camera = MakeCamera();
    camera->rect = {0.5f, 0.5f, 0.5f, 0.5f};  // the top-right quarter: 50 x 100 pixels
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {75, 150, 10});
    // The viewport is 100 pixels high for 10 units, so 5 units up is 150 + 50 = 200, the top edge.
    ExpectNear(camera->WorldToScreenPoint({0, 5, 0}), {75, 200, 10});  // still 10 units high
}

TEST_F(CameraTest, RaysThroughScreenPoints) {
    auto* camera = MakeCamera();
    const engine::Ray straight = camera->ScreenPointToRay({70, 60, 0});
    // Pixel (70, 60) is world (1, -2), and the ray starts on the near plane, not at the camera
    // itself.
    ExpectNear(straight.origin, {1, -2, -10 + camera->nearClipPlane});
    ExpectNear(straight.direction, {0, 0, 1});

    camera->orthographic = false;
    camera->fieldOfView = 90.0f;
    const engine::Ray centre = camera->ScreenPointToRay({50, 100, 0});
    ExpectNear(centre.direction, {0, 0, 1});
    // At the top edge of a 90-degree view the ray climbs one unit per unit ahead.
    const engine::Ray top = camera->ScreenPointToRay({50, 200, 0});
    ExpectNear(top.direction, Vector3(0, 1, 1).Normalized());
    const float n = camera->nearClipPlane;
    // At 90 degrees the top of the near plane is n above the axis, so the ray starts at (0, n, -10
    // + n). Going 10 * sqrt(2) along the diagonal adds 10 to both y and z.
    ExpectNear(top.GetPoint(10.0f * std::sqrt(2.0f)), {0, 10 + n, n}, 1e-2f);
}

TEST_F(CameraTest, CullingMasksSelectLayers) {
    auto* camera = MakeCamera();
    EXPECT_TRUE(camera->DrawsLayer(0));
    EXPECT_TRUE(camera->DrawsLayer(31));
    camera->cullingMask = (1 << 9) | (1 << 5);
    EXPECT_TRUE(camera->DrawsLayer(9));
    EXPECT_TRUE(camera->DrawsLayer(5));
    EXPECT_FALSE(camera->DrawsLayer(0));
    // Layers run from 0 to 31, one bit each; 32 is past the mask and counts as not drawn.
    EXPECT_FALSE(camera->DrawsLayer(32));
}

TEST_F(CameraTest, AllCamerasListsEnabledOnesByDepth) {
    auto* a = MakeCamera("A");
    auto* b = MakeCamera("B");
    auto* c = MakeCamera("C");
    a->depth = 5;
    c->depth = -1;
    b->SetEnabled(false);
    // B is left out because it is disabled, and C comes before A by its lower depth although it
    // was made last.
    EXPECT_EQ(engine::Camera::allCameras(), (std::vector<engine::Camera*>{c, a}));
}

TEST_F(CameraTest, TargetTexturesSetTheSize) {
    auto* camera = MakeCamera();
    camera->targetTexture = std::make_shared<engine::RenderTexture>(64, 32);
    EXPECT_EQ(camera->pixelWidth(), 64);
    EXPECT_EQ(camera->pixelHeight(), 32);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {32, 16, 10});
}

}  // namespace
