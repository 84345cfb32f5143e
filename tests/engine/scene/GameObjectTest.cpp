#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "engine/scene/Transform.h"

namespace {

using engine::GameObject;

class GameObjectTest : public wooltest::EngineFixture {};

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

    for (bool worldPositionStays : {true, false}) {
        mover->transform()->SetParent(dark->transform(), worldPositionStays);
        EXPECT_FALSE(mover->activeInHierarchy());
        EXPECT_FALSE(rider->activeInHierarchy());

        mover->transform()->SetParent(nullptr, worldPositionStays);
        EXPECT_TRUE(rider->activeInHierarchy()) << "at the root only its own flags count";

        mover->transform()->SetParent(dark->transform(), worldPositionStays);
        dark->SetActive(true);
        EXPECT_TRUE(rider->activeInHierarchy());
        dark->SetActive(false);
        mover->transform()->SetParent(lit->transform(), worldPositionStays);
        EXPECT_TRUE(rider->activeInHierarchy());
    }
    // Created straight under an inactive parent.
    EXPECT_FALSE(GameObject::Create("Born in the dark", dark->transform())->activeInHierarchy());
}

}  // namespace
