/*
 * Searches, lists, relayers and empties a small page of named objects, through both the plain
 * helpers and their extension forms. The page repeats the names Panel and Button at different
 * depths, so the expected results depend on the search order: parents before their children, and
 * siblings in the order they were made. Failed searches return null and log a message, unless
 * silence is asked for, and the tests check both.
 */
#include "lib/platform/objects/SceneObjects.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "lib/platform/objects/ExtendSceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using lib::ExtendSceneObject;
using lib::SceneObjects;

// A page:  Page ─ Header ─ Panel ─ Title
//               │        └ MyBtn1x
//               └ Body ─ Panel ─ Button
//                      └ Button
class SceneObjectsTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The order of these lines matters: Header comes before Body and the nested Button before
        // the one directly in Body, and the searches below rely on that for their first match.
        page = GameObject::Create("Page");
        header = Child(page, "Header");
        firstPanel = Child(header, "Panel");
        Child(firstPanel, "Title");
        myBtn = Child(header, "MyBtn1x");
        body = Child(page, "Body");
        secondPanel = Child(body, "Panel");
        nestedButton = Child(secondPanel, "Button");
        bodyButton = Child(body, "Button");
    }
    static GameObject* Child(GameObject* parent, const char* name) { return GameObject::Create(name, parent->transform()); }

    GameObject* page = nullptr;
    GameObject* header = nullptr;
    GameObject* firstPanel = nullptr;
    GameObject* myBtn = nullptr;
    GameObject* body = nullptr;
    GameObject* secondPanel = nullptr;
    GameObject* nestedButton = nullptr;
    GameObject* bodyButton = nullptr;
};

TEST_F(SceneObjectsTest, HelloFindAnywhereFindsObjectsInAnyHierarchy) {
    EXPECT_EQ(SceneObjects::FindAnywhere("Page"), page);
    // The result is used without a null check, so a failed search would stop the run here instead
    // of failing one expectation.
    EXPECT_EQ(SceneObjects::FindAnywhere("Title")->transform()->parent()->gameObject(), firstPanel);
    EXPECT_EQ(SceneObjects::FindAnywhere("Nowhere"), nullptr);
    EXPECT_TRUE(console_.Contains("SceneObjects.FindAnywhere: Could not find \"Nowhere\""));
}

TEST_F(SceneObjectsTest, FindAnywhereAlsoFindsInactiveObjectsAndCanBeSilent) {
    // Deactivating Body hides its whole branch, yet the search must still reach it.
    body->SetActive(false);
    EXPECT_EQ(SceneObjects::FindAnywhere("Body"), body);
    // Lines logged earlier would spoil the check for an empty console below.
    console_.Clear();
    EXPECT_EQ(SceneObjects::FindAnywhere("Nowhere", true), nullptr);
    EXPECT_TRUE(console_.Lines().empty());
}

TEST_F(SceneObjectsTest, APathSearchesEachSegmentBelowTheFirstMatchOfThePrevious) {
    // The first Panel (under Header) has no Button, so the search fails though a later Panel has one.
    EXPECT_EQ(ExtendSceneObject::FindChild(page, "Panel/Button"), nullptr);
    EXPECT_TRUE(console_.Contains("SceneObjects.FindNested: Could not find \"Panel/Button\" from startObject \"/Page\""));
    // Naming Body first narrows the search to its branch, where the first Panel does have a
    // Button.
    EXPECT_EQ(ExtendSceneObject::FindChild(page, "Body/Panel/Button"), nestedButton);
    EXPECT_EQ(ExtendSceneObject::FindChild(page, "Body/Button"), nestedButton);  // pre-order: the deeper one comes first
    // A single name may lie at any depth: Title is two levels below the page's own children's
    // parent chain, under Header and Panel.
    EXPECT_EQ(ExtendSceneObject::FindChild(page, "Title"), firstPanel->transform()->GetChild(0)->gameObject());
}

struct PatternCase {
    const char* pattern;
    const char* found;  // nullptr: nothing
};

class SceneObjectsPatternTest : public SceneObjectsTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(SceneObjectsPatternTest, PatternsAreFoundAnywhereInTheName) {
    GameObject* found = SceneObjects::FindNested(page, GetParam().pattern, true, true);
    if (GetParam().found == nullptr) {
        EXPECT_EQ(found, nullptr);
    } else {
        // This has to be an ASSERT, which leaves the test on null, since the next line reads the
        // name.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->name(), GetParam().found);
    }
}

INSTANTIATE_TEST_SUITE_P(Patterns, SceneObjectsPatternTest,
                         ::testing::Values(PatternCase{"Btn?", "MyBtn1x"}, PatternCase{"Btn", "MyBtn1x"},
                                           PatternCase{"*Btn*", "MyBtn1x"}, PatternCase{"B?dy", "Body"},
                                           PatternCase{"itl", "Title"}, PatternCase{"Pan*/Ti", "Title"},
                                           PatternCase{"P.nel", nullptr}, PatternCase{"Btn??x", nullptr}));

TEST_F(SceneObjectsTest, AQuestionMarkStandsForOneCharacterHoweverManyBytesItTakes) {
    engine::GameObject::Create("Cafés", page->transform());
    const std::pair<const char*, bool> cases[] = {
        {"Caf?s", true}, {"Caf??s", false}, {"Caf*s", true}, {"?é", true}, {"Cafés", true}, {"Cafe", false}};
    for (const auto& [pattern, found] : cases) {
        EXPECT_EQ(SceneObjects::FindNested(page, pattern, true, true) != nullptr, found) << pattern;
    }
}

TEST_F(SceneObjectsTest, FindNestedWithoutAStartSaysSo) {
    EXPECT_EQ(SceneObjects::FindNested(static_cast<GameObject*>(nullptr), "Panel"), nullptr);
    EXPECT_TRUE(console_.Contains("SceneObjects.FindNested: Null startObject supplied while finding \"Panel\""));
}

TEST_F(SceneObjectsTest, ImmediateChildrenAndParents) {
    // This stays one level deep and so gives the Button directly in Body, where FindChild on the
    // same object would meet the nested one first.
    EXPECT_EQ(ExtendSceneObject::FindInImmediateChildren(body, "Button"), bodyButton);
    EXPECT_EQ(ExtendSceneObject::FindInImmediateChildren(page, "Title"), nullptr);
    // This message names the start object alone, "Page", while FindNested gives its full path,
    // "/Page".
    EXPECT_TRUE(console_.Contains(
        "SceneObjects.FindInImmediateChildren: Could not find \"Title\" from startObject \"Page\""));
    EXPECT_EQ(ExtendSceneObject::FindInParents(nestedButton, "Body"), body);
    EXPECT_EQ(ExtendSceneObject::FindInParents(secondPanel, "Panel"), nullptr);  // itself does not count
    EXPECT_TRUE(console_.Contains("SceneObjects.FindInParents: Could not find \"Panel\" in parents of startObject \"Panel\""));
    EXPECT_EQ(SceneObjects::FindInParents(static_cast<GameObject*>(nullptr), "Body"), nullptr);
    EXPECT_TRUE(console_.Contains("SceneObjects.FindInParents: Null startObject supplied while finding \"Body\""));
}

TEST_F(SceneObjectsTest, FullPaths) {
    EXPECT_EQ(ExtendSceneObject::Path(page), "/Page");
    EXPECT_EQ(ExtendSceneObject::Path(nestedButton), "/Page/Body/Panel/Button");
    EXPECT_EQ(SceneObjects::FullPath(static_cast<GameObject*>(nullptr)), "null");
}

TEST_F(SceneObjectsTest, ChildrenListsAndFindAll) {
    EXPECT_EQ(ExtendSceneObject::Children(page), (std::vector<GameObject*>{header, body}));
    // The optional text selects by the beginning of the name, so "My" leaves out Panel.
    EXPECT_EQ(ExtendSceneObject::Children(header, "My"), (std::vector<GameObject*>{myBtn}));
    // The start object itself is not in the list, and a child is followed by its own children
    // before the next sibling.
    EXPECT_EQ(ExtendSceneObject::AllChildren(body), (std::vector<GameObject*>{secondPanel, nestedButton, bodyButton}));
    EXPECT_EQ(SceneObjects::FindAll("Panel"), (std::vector<GameObject*>{firstPanel, secondPanel}));
}

TEST_F(SceneObjectsTest, SetLayerReachesEveryDescendantActiveOrNot) {
    // This makes the nested Button inactive through its parent as well, so the loop below covers
    // objects switched off directly and indirectly.
    secondPanel->SetActive(false);
    ExtendSceneObject::SetLayer(body, 9);
    for (GameObject* o : {body, secondPanel, nestedButton, bodyButton}) EXPECT_EQ(o->layer(), 9);
    EXPECT_EQ(page->layer(), 0);
}

struct LayerNameCase {
    const char* name;
    int layer;  // what the objects end on; 0 (as made) when the name is unknown
};

class SceneObjectsLayerNameTest : public SceneObjectsTest, public ::testing::WithParamInterface<LayerNameCase> {};

TEST_P(SceneObjectsLayerNameTest, SetLayerByNameUsesTheEnginesLayerOfThatName) {
    // The name has to be registered before the lookup; UI and Ignore Raycast are expected without
    // any such step.
    engine::LayerMask::SetLayerName(8, "Wool");
    secondPanel->SetActive(false);
    ExtendSceneObject::SetLayer(body, GetParam().name);
    for (GameObject* o : {body, secondPanel, nestedButton, bodyButton}) EXPECT_EQ(o->layer(), GetParam().layer);
    EXPECT_EQ(page->layer(), 0);
    // NameToLayer gives a negative number for an unknown name. The message is then expected once
    // for the whole branch, not once per object, and the layers stay at 0.
    const bool known = engine::LayerMask::NameToLayer(GetParam().name) >= 0;
    EXPECT_EQ(console_.Count("SceneObjects.SetLayer: No layer is named \"" + std::string(GetParam().name) + "\""),
              known ? 0 : 1);
}

// Names are compared with regard to case, so "ui" is unknown although "UI" is layer 5; an empty
// name is unknown too.
INSTANTIATE_TEST_SUITE_P(Names, SceneObjectsLayerNameTest,
                         ::testing::Values(LayerNameCase{"UI", 5}, LayerNameCase{"Ignore Raycast", 2},
                                           LayerNameCase{"Wool", 8}, LayerNameCase{"ui", 0},
                                           LayerNameCase{"Nowhere", 0}, LayerNameCase{"", 0}));

TEST_F(SceneObjectsTest, DestroyAllChildrenByPrefixOrAll) {
    ExtendSceneObject::DestroyAllChildren(header, "My");
    // The children are counted after a frame, once the destruction has been carried out.
    Step();
    EXPECT_EQ(ExtendSceneObject::Children(header), (std::vector<GameObject*>{firstPanel}));
    ExtendSceneObject::DestroyAllChildren(page);
    Step();
    EXPECT_TRUE(ExtendSceneObject::Children(page).empty());
    // Both Buttons were deeper descendants, so their absence shows that destroying a child takes
    // its branch along. The page itself remains.
    EXPECT_EQ(SceneObjects::FindAnywhere("Button", true), nullptr);
}

}  // namespace
