/*
 * Builds scenes from JSON and checks the live objects that come out: converted fields, resolved
 * references, template copies, calls by name and error lines. A test component registers its
 * members under string names, and both the scene keys and the calls by name reach it through that
 * registration. Many tests parse inline text through Load, which names the source "test.json" so
 * that console lines can be matched to it. The tests that need real files write them first and go
 * through SceneManager or Resources.
 */
#include "engine/scene/SceneLoader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/EngineFixture.h"
#include "engine/core/DataFile.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace {

// Three enumerators give the values 0 to 2, which is the range the out-of-range case expects in
// its message.
enum class Mood { Calm, Bouncy, Sleepy };

}  // namespace

// The names are listed without their enumerators, so they must stay in the order of the
// declaration: "Bouncy" in a scene has to arrive as Mood::Bouncy.
ENGINE_ENUM_NAMES(Mood, "Calm", "Bouncy", "Sleepy");

namespace {

using engine::GameObject;

// A component with one field of every kind the scene files carry.
class Sample : public engine::Component {
public:
    int count = 0;
    float speed = 0.0f;
    bool shiny = false;
    std::string label;
    engine::Vector3 offset;
    engine::Color tint;
    engine::AnimationCurve curve;
    Mood mood = Mood::Calm;
    std::vector<int> numbers;
    engine::Ref<GameObject> target;
    engine::Ref<Sample> partner;
    std::vector<engine::Ref<GameObject>> friends;
    std::shared_ptr<engine::TextAsset> note;
    // Holds -1 until Awake has run, then 1 if target was already set at that moment and 0 if it
    // was not.
    int awakeSawTarget = -1;
    int pokes = 0;
    // Keeps the argument of the latest Say, so a test can see that a message delivered its payload
    // and not just that it was sent.
    std::string lastWord;

    void Awake() override { awakeSawTarget = target ? 1 : 0; }
    void Poke() { ++pokes; }
    void Say(const std::string& word) { lastWord = word; }
};
// The strings are the keys a scene uses under this component and the names that CallOperation,
// SendMessage and Invoke look up. A new member needs a line here before a scene can set it.
// awakeSawTarget, pokes and lastWord stay out because only the code changes them.
REGISTER_COMPONENT(Sample) {
    d.Field("count", &Sample::count)
        .Field("speed", &Sample::speed)
        .Field("shiny", &Sample::shiny)
        .Field("label", &Sample::label)
        .Field("offset", &Sample::offset)
        .Field("tint", &Sample::tint)
        .Field("curve", &Sample::curve)
        .Field("mood", &Sample::mood)
        .Field("numbers", &Sample::numbers)
        .Field("target", &Sample::target)
        .Field("partner", &Sample::partner)
        .Field("friends", &Sample::friends)
        .Field("note", &Sample::note)
        .Operation("Poke", &Sample::Poke)
        .Operation("Say", &Sample::Say);
}

class SceneLoaderTest : public wooltest::EngineFixture {
protected:
    // Returns the root objects in the order of the "objects" array, which the tests index by
    // position. The parse call throws on malformed text, so input that is not valid JSON has to be
    // tested through a file and SceneManager.
    std::vector<GameObject*> Load(const std::string& text) {
        return engine::SceneLoader::Build(nlohmann::json::parse(text), "test.json", engine().world());
    }
};

// References are paths that start at a root's name. "Floor" is named by Head before it appears in
// the list, and Floor points back at Head, so neither order of building alone could fill in both;
// they need a step after the objects exist.
const char* kScene = R"({"objects": [
  {"name": "Head", "layer": 9, "position": [1, 2, 3], "rotation": [0, 0, 90],
   "components": [{"type": "Sample", "count": 3, "speed": 1.5, "shiny": true, "label": "wool",
                   "offset": [1, 2], "tint": "#ff000080", "mood": "Bouncy", "numbers": [1, 2, 3],
                   "curve": {"keys": [[0, 0, 0, 1], [1, 1, 1, 0]]},
                   "target": "Head/Tuft", "partner": "Floor", "friends": ["Floor", "Head/Tuft"],
                   "note": "notes/hello"}],
   "children": [{"name": "Tuft", "active": false}]},
  {"name": "Floor", "components": [{"type": "Sample", "label": "floor", "target": "Head"}]}
]})";

TEST_F(SceneLoaderTest, HelloSceneLoadsEveryFieldKindAndReference) {
    // The resource must exist before the load. The scene names it "notes/hello", without the
    // resources folder and the extension.
    WriteResource("resources/notes/hello.txt", "hi there");
    auto roots = Load(kScene);
    ASSERT_EQ(roots.size(), 2u);
    GameObject* head = roots[0];
    auto* s = head->GetComponent<Sample>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(head->layer(), 9);
    EXPECT_NEAR(head->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(s->count, 3);
    EXPECT_FLOAT_EQ(s->speed, 1.5f);
    EXPECT_TRUE(s->shiny);
    EXPECT_EQ(s->label, "wool");
    // The scene gives only two numbers for this vector; the missing z becomes 0.
    EXPECT_EQ(s->offset, (engine::Vector3{1, 2, 0}));
    // The last two hex digits of "#ff000080" are the alpha: 80 in hex is 128, so 128 / 255 or
    // about 0.502.
    EXPECT_NEAR(s->tint.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(s->mood, Mood::Bouncy);
    EXPECT_EQ(s->numbers, (std::vector<int>{1, 2, 3}));
    // The keys run from (0, 0) to (1, 1) with matching tangents at the two inner ends, so the
    // curve passes through 0.5 halfway.
    EXPECT_NEAR(s->curve.Evaluate(0.5f), 0.5f, 1e-4f);
    EXPECT_EQ(s->target.Get(), head->transform()->Find("Tuft")->gameObject());
    // The path names an object, but the field is a reference to a component, so it resolves to the
    // Sample on that object.
    EXPECT_EQ(s->partner.Get(), roots[1]->GetComponent<Sample>());
    ASSERT_EQ(s->friends.size(), 2u);
    EXPECT_EQ(s->friends[0].Get(), roots[1]);
    ASSERT_TRUE(s->note);
    EXPECT_EQ(s->note->text, "hi there");
    EXPECT_EQ(s->awakeSawTarget, 1) << "references are resolved before Awake";
    EXPECT_EQ(console_.Count("error"), 0) << console_.All();
}

// Head carries both kinds of reference: target points below Head, so it must move to the copy's
// own Tuft, while partner points at Floor, which is not copied. Tuft's inactive state must come
// along too, and Find still reaches it while inactive.
TEST_F(SceneLoaderTest, CopyPointsInternalReferencesIntoTheCopy) {
    auto roots = Load(kScene);
    GameObject* copy = engine::Instantiate(*roots[0]);
    auto* s = copy->GetComponent<Sample>();
    EXPECT_EQ(copy->name(), "Head(Clone)");
    EXPECT_EQ(s->target.Get(), copy->transform()->Find("Tuft")->gameObject()) << "inside the copy";
    EXPECT_EQ(s->partner.Get(), roots[1]->GetComponent<Sample>()) << "outside stays";
    EXPECT_EQ(s->count, 3);
    EXPECT_FALSE(copy->transform()->Find("Tuft")->gameObject()->activeSelf());
}

TEST_F(SceneLoaderTest, TemplateCopiesAndOverridesInScene) {
    WriteResource("resources/Prefabs/Tuft.json", R"({"name": "Tuft", "components": [
        {"type": "Sample", "count": 7, "target": "Tuft/Tip"}], "children": [{"name": "Tip"}]})");
    // "set" is keyed by component type and then by field. It names only the label, so count keeps
    // the template's 7.
    auto roots = Load(R"({"objects": [{"template": "Prefabs/Tuft", "name": "Left", "position": [5, 0, 0],
                                       "set": {"Sample": {"label": "left"}}}]})");
    ASSERT_EQ(roots.size(), 1u);
    auto* s = roots[0]->GetComponent<Sample>();
    EXPECT_EQ(roots[0]->name(), "Left");
    EXPECT_EQ(s->count, 7);
    EXPECT_EQ(s->label, "left");
    // The template wrote this path as "Tuft/Tip", yet the root is called "Left" in the scene. The
    // reference still has to land on the Tip inside this instance.
    EXPECT_EQ(s->target.Get(), roots[0]->transform()->Find("Tip")->gameObject());

    // This gives the template object itself and not an instance of it; Instantiate then makes a
    // separate object whose references point at its own children.
    GameObject* tuft = engine::Resources::LoadTemplate("Prefabs/Tuft");
    ASSERT_NE(tuft, nullptr);
    EXPECT_TRUE(tuft->isTemplate());
    GameObject* made = engine::Instantiate(*tuft);
    EXPECT_EQ(made->GetComponent<Sample>()->target.Get(), made->transform()->Find("Tip")->gameObject());
    const auto all = engine::SceneManager::AllObjects(true);
    // The search compares pointers, so the instances made from the template cannot satisfy it.
    EXPECT_NE(std::find(all.begin(), all.end(), tuft), all.end()) << "templates are among the loaded objects";
}

TEST_F(SceneLoaderTest, OperationsByNameMessagesAndInvokes) {
    auto roots = Load(kScene);
    auto* s = roots[0]->GetComponent<Sample>();
    // The result tells whether the name was found. This direct call also raises pokes to 1, which
    // the counts below include.
    EXPECT_TRUE(s->CallOperation("Poke"));
    EXPECT_FALSE(s->CallOperation("Nope"));
    EXPECT_TRUE(roots[0]->SendMessage("Say", std::string("baa")));
    EXPECT_EQ(s->lastWord, "baa");
    s->Invoke("Poke", 0.5f);
    EXPECT_TRUE(s->IsInvoking("Poke"));
    EXPECT_TRUE(s->IsInvoking());
    // The two steps bracket the half-second delay. After 29 frames only the direct call has
    // counted; after 31 the delayed one has as well, so it must fire on frame 30 or 31. A change
    // of the fixture's frame length would break these numbers.
    Step(29);
    EXPECT_EQ(s->pokes, 1);
    Step(2);
    EXPECT_EQ(s->pokes, 2);
    // A delayed call runs once and is then no longer pending.
    EXPECT_FALSE(s->IsInvoking("Poke"));
    s->Invoke("Missing", 1.0f);
    // No frame runs after the Invoke, so the unknown name must be reported right away and not when
    // the delay ends.
    EXPECT_TRUE(console_.Contains("Missing"));
}

TEST_F(SceneLoaderTest, BadInputGivesOneLineEachAndTheRestLoads) {
    struct Case {
        const char* object;
        // A fragment of the expected console line, so the wording around it may change freely.
        const char* expected;
    };
    // The numeric cases go past what the field can hold: 99999999999 is above the largest 32-bit
    // int, 2147483647, and 1e300 is above the largest float, about 3.4e38. They must be refused,
    // not cut down to fit.
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "NoSuchType"}]})", "unknown component type 'NoSuchType'"},
        {R"({"name": "B", "components": [{"type": "Sample", "nope": 1}]})", "field 'Sample.nope': unknown field"},
        {R"({"name": "C", "components": [{"type": "Sample", "count": "three"}]})", "field 'Sample.count': expected an integer"},
        {R"({"name": "D", "components": [{"type": "Sample", "target": "Nowhere"}]})", "no object at path 'Nowhere'"},
        {R"({"name": "E", "components": [{"type": "Sample", "note": "missing/file"}]})", "missing resource 'missing/file'"},
        {R"({"name": "F", "components": [{"type": "Sample", "mood": "Angry"}]})", "unknown value 'Angry'"},
        {R"({"name": "G", "position": [1, "x"]})", "field 'position'"},
        {R"({"name": 5})", "field 'name': expected a string, got 5"},
        {R"({"name": "H", "components": [{"type": true}]})", "expected a component {\"type\": name, ...}, got {\"type\":true}"},
        {R"({"name": "I", "components": [{"type": "Sample", "count": 99999999999}]})", "expected an integer in range"},
        {R"({"name": "J", "components": [{"type": "Sample", "speed": 1e300}]})", "expected a number in range"},
        {R"({"name": "K", "position": [1e300, 0, 0]})", "field 'position'"},
        {R"({"name": "L", "components": [{"type": "Sample", "mood": 7}]})", "value 7 is outside 0..2"},
    };
    for (const Case& c : cases) {
        // Without this the lines of earlier cases would be counted again.
        console_.Clear();
        // The faulty object comes first, so "Fine" loads only if the loader carries on after the
        // fault.
        auto roots = Load(std::string(R"({"objects": [)") + c.object + R"(, {"name": "Fine"}]})");
        EXPECT_EQ(console_.Count("test.json"), 1) << c.object << "\n" << console_.All();
        EXPECT_TRUE(console_.Contains(c.expected)) << console_.All();
        // Two roots means the faulty object is kept as well, without the part that could not be
        // read; even the object whose name is 5 still counts.
        EXPECT_EQ(roots.size(), 2u) << "the rest of the scene still loads";
    }
}

// A list of references read twice, the second time longer: the first reading's references
// must not be resolved into the storage the second reading replaced.
TEST_F(SceneLoaderTest, AListReadAgainResolvesOnlyItsLastReading) {
    auto roots = Load(R"({"objects": [
      {"name": "A", "components": [{"type": "Sample", "friends": ["B"]}],
       "set": {"Sample": {"friends": ["B", "A", "B", "A", "B", "A", "B", "A", "B"]}}},
      {"name": "B"}]})");
    ASSERT_EQ(roots.size(), 2u);
    const auto& friends = roots[0]->GetComponent<Sample>()->friends;
    ASSERT_EQ(friends.size(), 9u);
    // The list alternates starting with B, which is roots[1]: index 0 gives roots[1], index 1
    // gives roots[0], and index 8 gives roots[1] again.
    for (std::size_t i = 0; i < friends.size(); ++i) EXPECT_EQ(friends[i].Get(), roots[(i + 1) % 2]) << i;
    EXPECT_EQ(console_.Count("error"), 0) << console_.All();
}

// Nesting is bounded where the file is read: a scene nested deeper than the bound is one
// line and does not load; one nested 200 objects deep loads whole.
TEST_F(SceneLoaderTest, DeepNestingIsBoundedAndShallowerNestingLoads) {
    // Each object opens two JSON levels, itself and its "children" array, inside the two of the
    // outer object and list. A depth of n is therefore 2n + 2 levels: 200 objects make 402, within
    // the bound of 512, while 512 objects make 1026.
    auto nested = [](int depth) {
        std::string text = R"({"objects": [)";
        for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
        for (int i = 0; i < depth; ++i) text += "]}";
        return text + "]}";
    };
    const struct {
        int depth;
        bool loads;
    } cases[] = {{100000, false}, {engine::DataFile::MaxJsonDepth, false}, {200, true}};
    for (const auto& c : cases) {
        const std::string scene = dataDir() + "/nested.json";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the loader opens it.
        std::ofstream(scene) << nested(c.depth);
        console_.Clear();
        EXPECT_EQ(engine::SceneManager::LoadSceneNow(scene), c.loads) << c.depth;
        EXPECT_EQ(console_.Count("nested deeper than 512 levels"), c.loads ? 0 : 1) << c.depth;
        if (!c.loads) continue;
        int depth = 0;
        // Steps to the first child until there is none. The count goes up after the body, so the
        // innermost object is included. All the objects share one name, and the total matches only
        // if Find returns the outermost.
        for (GameObject* o = GameObject::Find("N"); o; ++depth) {
            o = o->transform()->childCount() ? o->transform()->GetChild(0)->gameObject() : nullptr;
        }
        EXPECT_EQ(depth, c.depth);
    }
}

TEST_F(SceneLoaderTest, SceneFilesByNameAndBrokenFiles) {
    WriteResource("scenes/meadow.json", R"({"objects": [{"name": "Sheep"}, {"name": "Keeper", "persistent": true}]})");
    WriteResource("scenes/broken.json", R"({"objects": [ {"name": )");
    int loaded = 0;
    // Adds 1 for each load of "meadow" and 0 for any other scene, so a notice for the broken file
    // would not show in this count.
    engine::SceneManager::AddSceneLoadedListener([&loaded](const std::string& name) { loaded += name == "meadow"; });
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("meadow"));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "meadow");
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(engine::SceneManager::LoadSceneNow("broken"));
    EXPECT_TRUE(console_.Contains("not valid JSON"));
    EXPECT_NE(GameObject::Find("Sheep"), nullptr) << "a broken file leaves the scene as it was";
    // An unknown name is refused by the call itself. For a known one the test runs a frame before
    // it expects the second notice.
    EXPECT_FALSE(engine::SceneManager::LoadScene("nowhere"));
    ASSERT_TRUE(engine::SceneManager::LoadScene("meadow"));
    Step();
    EXPECT_EQ(loaded, 2);
    int keepers = 0;
    // Find would return a single object, so the whole world is counted: one Keeper survives from
    // the first load because it is persistent, and the second load brings another.
    for (const auto& o : engine().world().objects()) keepers += o->name() == "Keeper";
    EXPECT_EQ(keepers, 2) << "a surviving object stays beside the new scene's own";
}

}  // namespace
