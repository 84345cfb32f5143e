/*
 * Writes a small scene file with one object for each need, loads it and reads the components back
 * by type to see that their JSON fields arrived. The Menu object carries only the UI marker, while
 * Notes holds the remaining components and names Menu as its handler. The handler is read as a
 * resolved object, then replaced at run time.
 */
#include "lib/scene/Markers.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class MarkersTest : public wooltest::EngineFixture {};

TEST_F(MarkersTest, HelloMarkersLoadFromASceneWithTheirFieldsAndTheHandlerPointsWhereTheSceneSays) {
    const std::string scene = dataDir() + "/markers.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadSceneNow reads it.
    std::ofstream(scene) << R"({"objects": [
      {"name": "Menu", "components": [{"type": "CountsAsUI"}]},
      {"name": "Notes", "components": [{"type": "Comment", "comment": "Buttons light up in order"},
                                       {"type": "HandlerRef", "handler": "Menu"},
                                       {"type": "RadioGroup", "group": "tools"},
                                       {"type": "SceneObjectRenderLayer"}, {"type": "ParticleRenderLayer"}]}]})";
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
    engine::GameObject* notes = engine::GameObject::Find("Notes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->GetComponent<lib::Comment>()->comment, "Buttons light up in order");
    EXPECT_EQ(notes->GetComponent<lib::RadioGroup>()->group, "tools");
    EXPECT_NE(notes->GetComponent<SceneObjectRenderLayer>(), nullptr);
    EXPECT_NE(notes->GetComponent<ParticleRenderLayer>(), nullptr);
    EXPECT_NE(engine::GameObject::Find("Menu")->GetComponent<lib::CountsAsUI>(), nullptr);
    auto* ref = notes->GetComponent<lib::HandlerRef>();
    EXPECT_EQ(ref->handler(), engine::GameObject::Find("Menu"));
    // Setting a handler in code has to override the one the scene named.
    ref->SetHandler(notes);
    EXPECT_EQ(ref->handler(), notes);
}

}  // namespace
