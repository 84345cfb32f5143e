/*
 * Checks conversions between local and global positions, between two cameras, and from a camera
 * into a UI rectangle's own coordinates. The tests share one holder at (1, 2, 0) and two
 * orthographic cameras with different scales and centres, so a mix-up of cameras changes the
 * numbers. Most conversions are called with game objects and again with transforms, and both forms
 * must agree. Failures are read from the developer panel.
 */
#include "lib/platform/objects/Coords.h"

#include <gtest/gtest.h>

#include "engine/application/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ExpectNear.h"
#include "ui/widgets/UIWidget.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using lib::Coords;

using wooltest::ExpectNear;

// A 100 x 200 screen; the world camera shows 10 units from bottom to top (20 pixels a unit),
// the UI camera 20 units (10 pixels a unit) round x = 100.
class CoordsTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, as the screen, cameras and objects made below belong to the
        // engine it provides.
        EngineFixture::SetUp();
        engine::Screen::SetSize(100, 200);
        worldCamera = MakeCamera("World", {0, 0, -10}, 5.0f);
        uiCamera = MakeCamera("UI", {100, 0, -10}, 10.0f);
        holder = engine::GameObject::Create("Holder");
        holder->transform()->SetPosition({1, 2, 0});
    }

    static engine::Camera* MakeCamera(const char* name, Vector3 position, float orthographicSize) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<engine::Camera>();
        // The orthographic size is half the visible height: 5 shows 10 units over 200 pixels,
        // which gives 20 pixels a unit.
        camera->orthographicSize = orthographicSize;
        return camera;
    }

    engine::GameObject* MakeUIRectangle(Vector3 position, float scale) {
        auto* object = engine::GameObject::Create("Rectangle");
        object->transform()->SetPosition(position);
        object->transform()->SetLocalScale({scale, scale, 1});
        // The widget is what makes an object count as a UI rectangle; without one CameraToUI
        // answers zero.
        object->AddComponent<ui::UIWidget>();
        return object;
    }

    engine::Camera* worldCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::GameObject* holder = nullptr;
};

TEST_F(CoordsTest, HelloLocalAndGlobalPositionsConvertBothWays) {
    auto* scope = engine::GameObject::Create("Scope");
    scope->transform()->SetPosition({10, 0, 0});
    scope->transform()->SetLocalEulerAngles({0, 0, 90});
    scope->transform()->SetLocalScale({2, 2, 2});
    // (1, 2) is (-9, 2) from the scope; turned back a quarter and halved: (1, 4.5).
    ExpectNear(Coords::getLocal(holder, scope), {1, 4.5f, 0});
    ExpectNear(Coords::getLocal(holder->transform(), scope->transform()), {1, 4.5f, 0});
    // The way back doubles (1, 4.5) to (2, 9), turns it a quarter to (-9, 2) and adds the scope's
    // (10, 0), which ends at (1, 2) again.
    ExpectNear(Coords::getGlobal(Vector3{1, 4.5f, 0}, scope), {1, 2, 0});
    ExpectNear(Coords::getGlobal(Vector3{1, 4.5f, 0}, scope->transform()), {1, 2, 0});
    ExpectNear(Coords::getGlobal(holder), {1, 2, 0});
    ExpectNear(Coords::getGlobal(holder->transform()), {1, 2, 0});
}

TEST_F(CoordsTest, CameraToCameraPutsTheObjectUnderTheSameScreenPointAtTheSameDepth) {
    // Seen at pixel (70, 140), 10 in front; the UI camera has (102, 4) there.
    ExpectNear(Coords::CameraToCamera(holder, worldCamera, uiCamera), {102, 4, 0});
    ExpectNear(Coords::CameraToCamera(holder->transform(), worldCamera, uiCamera), {102, 4, 0});
    ExpectNear(Coords::CameraToCamera(holder, worldCamera, worldCamera), {1, 2, 0});
}

struct UICase {
    const char* name;
    Vector3 rectanglePosition;
    float rectangleScale;
    Vector2 local;
};

class CoordsToUITest : public CoordsTest, public ::testing::WithParamInterface<UICase> {};

TEST_P(CoordsToUITest, TheMatchedPointInTheRectanglesOwnCoordinates) {
    engine::GameObject* rectangle = MakeUIRectangle(GetParam().rectanglePosition, GetParam().rectangleScale);
    const Vector2 local = Coords::CameraToUI(holder, worldCamera, uiCamera, rectangle);
    EXPECT_NEAR(local.x, GetParam().local.x, 1e-4f);
    EXPECT_NEAR(local.y, GetParam().local.y, 1e-4f);
    const Vector2 viaTransforms =
        Coords::CameraToUI(holder->transform(), worldCamera, uiCamera, rectangle->transform());
    EXPECT_EQ(viaTransforms, local);
}

// The matched point is (102, 4). Taking off the rectangle's position gives (2, 4), or (1, 3) once
// it has moved by (1, 1); a scale of 0.5 doubles the result to (4, 8). Depth leaves x and y alone,
// because the cameras are orthographic.
INSTANTIATE_TEST_SUITE_P(Rectangles, CoordsToUITest,
                         ::testing::Values(UICase{"Centred", {100, 0, 0}, 1.0f, {2, 4}},
                                           UICase{"Moved", {101, 1, 0}, 1.0f, {1, 3}},
                                           UICase{"Halved", {100, 0, 0}, 0.5f, {4, 8}},
                                           UICase{"NearerTheCamera", {100, 0, -5}, 1.0f, {2, 4}}),
                         [](const ::testing::TestParamInfo<UICase>& info) { return std::string(info.param.name); });

TEST_F(CoordsTest, CameraToUIIsZeroWithoutAUIRectangle) {
    auto* plain = engine::GameObject::Create("Plain");
    EXPECT_EQ(Coords::CameraToUI(holder, worldCamera, uiCamera, plain), (Vector2{0, 0}));
    // A bare nullptr would fit the game object and the transform form alike, so the cast picks
    // one.
    EXPECT_EQ(Coords::CameraToUI(holder, worldCamera, uiCamera, static_cast<engine::GameObject*>(nullptr)),
              (Vector2{0, 0}));
    // A missing rectangle gives zero silently, unlike the missing objects and cameras in the next
    // test, which are reported.
    EXPECT_EQ(lib::DevPanel::component()->messages, "");
}

TEST_F(CoordsTest, AMissingObjectOrCameraIsReportedAndGivesZero) {
    const engine::GameObject* none = nullptr;
    ExpectNear(Coords::getLocal(none, holder), {0, 0, 0});
    ExpectNear(Coords::getGlobal(Vector3{1, 1, 1}, none), {0, 0, 0});
    ExpectNear(Coords::CameraToCamera(holder, worldCamera, nullptr), {0, 0, 0});
    EXPECT_EQ(lib::DevPanel::component()->messages,
              "0000 Coords.getLocal: Missing holder\n0001 Coords.getGlobal: Missing scope\n"
              "0002 Coords.CameraToCamera: Missing toCamera\n");
}

}  // namespace
