/*
 * Checks the component that switches two lists of objects off and on when it starts: first it
 * disables, then it activates, so an object in both lists ends active.
 */
#include "lib/scene/AutoActivate.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

class AutoActivateTest : public wooltest::EngineFixture {};

TEST_F(AutoActivateTest, HelloAtStartTheDisabledGoOffThenTheActivatedComeOnAndBothListsMeansOn) {
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    engine::GameObject* shown = engine::GameObject::Create("Shown");
    engine::GameObject* both = engine::GameObject::Create("Both");
    auto* auto_ = engine::GameObject::Create("Switch")->AddComponent<lib::AutoActivate>();
    auto_->autoActivate = {hidden, both};
    // The null entry must be passed over, not dereferenced.
    auto_->autoDisable = {shown, both, nullptr};
    EXPECT_FALSE(hidden->activeSelf()) << "nothing before start";
    Step();
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(both->activeSelf());
}

}  // namespace
