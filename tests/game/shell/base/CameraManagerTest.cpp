/*
 * Checks that the camera manager turns its two cameras off when it wakes and on again when asked,
 * and that its static instance follows the managers' lives. Each test wakes a manager through
 * MakeManager, which hands it the cameras made in SetUp.
 */
#include "game/shell/base/CameraManager.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "game/shell/base/Global.h"

namespace wooltest {
namespace {

using game::CameraManager;

class CameraManagerTest : public EngineFixture {
protected:
    // A manager with both cameras set before it wakes, as a scene file sets them.
    CameraManager* MakeManager(const std::string& name) {
        auto* holder = engine::GameObject::Create(name);
        // The object stays inactive while the component is added, so the manager wakes at the last
        // SetActive with both cameras already set.
        holder->SetActive(false);
        auto* manager = holder->AddComponent<CameraManager>();
        manager->camera3D = world;
        manager->cameraUI = ui;
        holder->SetActive(true);
        return manager;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        world = engine::GameObject::Create("WorldCamera")->AddComponent<engine::Camera>();
        ui = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    }
    engine::Camera* world = nullptr;
    engine::Camera* ui = nullptr;
};

TEST_F(CameraManagerTest, HelloCamerasStayOffUntilTheGameStarts) {
    CameraManager* manager = MakeManager("Cameras");
    EXPECT_EQ(CameraManager::sInst.Get(), manager);
    // The two cameras are switched off differently: the world camera through its whole object, the
    // UI camera through its component alone, so its object stays active.
    EXPECT_FALSE(world->gameObject()->activeSelf());
    EXPECT_FALSE(ui->enabled());
    EXPECT_TRUE(ui->gameObject()->activeSelf());
    manager->EnableCameras();
    EXPECT_TRUE(world->gameObject()->activeSelf());
    EXPECT_TRUE(ui->enabled());
}

TEST_F(CameraManagerTest, ASecondInstanceIsReportedAndTakesOver) {
    game::Global::debugLogging = true;
    CameraManager* first = MakeManager("Cameras");
    CameraManager* second = MakeManager("MoreCameras");
    // The line names the object of the manager that was there first.
    EXPECT_EQ(console_.Count("Singleton fail. Instance already exists: Cameras"), 1) << console_.All();
    EXPECT_EQ(CameraManager::sInst.Get(), second);
    EXPECT_TRUE(first->IsAlive());
}

TEST_F(CameraManagerTest, TheSingletonIsForgottenWithItsObject) {
    CameraManager* manager = MakeManager("Cameras");
    engine::Object::Destroy(manager->gameObject());
    // The destruction is given a frame to take effect before the instance is read.
    Step();
    EXPECT_EQ(CameraManager::sInst.Get(), nullptr);
}

}  // namespace
}  // namespace wooltest
