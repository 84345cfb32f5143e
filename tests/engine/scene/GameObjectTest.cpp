#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "engine/scene/Transform.h"

namespace {

using engine::GameObject;

class GameObjectTest : public wooltest::EngineFixture {};

class Marker final : public engine::Component {};

// The object's flag, and each of its components (all enabled) seeing the same: a component
// keeps its own copy for the frame's passes.
void ExpectActive(const GameObject* o, bool active) {
    EXPECT_EQ(o->activeInHierarchy(), active) << o->name();
    for (const auto& component : o->components()) EXPECT_EQ(component->isActiveAndEnabled(), active) << o->name();
}

// activeInHierarchy is kept, not recomputed: each step reads it after the change it follows.
TEST_F(GameObjectTest, HelloActiveInHierarchyFollowsEveryParent) {
    auto* root = GameObject::Create("Root");
    auto* middle = GameObject::Create("Middle", root->transform());
    auto* leaf = GameObject::Create("Leaf", middle->transform());
    EXPECT_TRUE(leaf->activeInHierarchy());

    root->SetActive(false);
    EXPECT_FALSE(middle->activeInHierarchy());
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->activeSelf());

    leaf->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(middle->activeInHierarchy());
    EXPECT_FALSE(leaf->activeInHierarchy()) << "its own flag is still off";

    leaf->SetActive(true);
    middle->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    middle->SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());
}

TEST_F(GameObjectTest, ActiveInHierarchyFollowsReparenting) {
    auto* dark = GameObject::Create("Dark");
    dark->SetActive(false);
    auto* lit = GameObject::Create("Lit");
    auto* mover = GameObject::Create("Mover", lit->transform());
    auto* rider = GameObject::Create("Rider", mover->transform());
    rider->AddComponent<Marker>();

    for (bool worldPositionStays : {true, false}) {
        mover->transform()->SetParent(dark->transform(), worldPositionStays);
        ExpectActive(mover, false);
        ExpectActive(rider, false);

        mover->transform()->SetParent(nullptr, worldPositionStays);
        ExpectActive(rider, true);  // at the root only its own flags count

        mover->transform()->SetParent(dark->transform(), worldPositionStays);
        dark->SetActive(true);
        ExpectActive(rider, true);
        dark->SetActive(false);
        mover->transform()->SetParent(lit->transform(), worldPositionStays);
        ExpectActive(rider, true);
    }
    // Created straight under an inactive parent, and given a component there.
    GameObject* born = GameObject::Create("Born in the dark", dark->transform());
    born->AddComponent<Marker>();
    ExpectActive(born, false);
    dark->SetActive(true);
    ExpectActive(born, true);
}

}  // namespace
