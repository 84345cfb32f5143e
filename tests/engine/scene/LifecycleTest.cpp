/*
 * Checks when components get their life-cycle calls and in what order, from waking to destruction.
 * Recorder components append their tag and the call's name to one global list, and each test acts
 * on objects, steps frames and compares what Take returns. Creation and switching on or off show
 * their calls at once, while updates and ordinary destruction need a Step. Later tests cover
 * sleeping components, component searches, the cost of large teardowns and destruction from within
 * OnDestroy.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/scene/Transform.h"

namespace {

// Global instead of a member of Recorder, so that OnDisable and OnDestroy entries can still be
// read after their component is gone.
std::vector<std::string> gCalls;
std::string gNextTag = "r";  // the tag of the next Recorder made, so its Awake is named too

// Records every life-cycle call it gets.
class Recorder : public engine::Component {
public:
    // Read while the component is constructed, which is before its Awake runs.
    std::string tag = gNextTag;
    void Awake() override { gCalls.push_back(tag + ".Awake"); }
    void OnEnable() override { gCalls.push_back(tag + ".OnEnable"); }
    void Start() override { gCalls.push_back(tag + ".Start"); }
    void Update() override { gCalls.push_back(tag + ".Update"); }
    void LateUpdate() override { gCalls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { gCalls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(tag + ".OnDestroy"); }
};
REGISTER_COMPONENT(Recorder) { d.Field("tag", &Recorder::tag); }

// Wakes its target when its own Update comes.
class Waker : public engine::Component {
public:
    engine::Component* target = nullptr;
    void Update() override {
        // With no target set the waker does nothing, so a test can switch it on and off by
        // assigning the pointer.
        if (target) target->WakeUp();
    }
};
REGISTER_COMPONENT(Waker) {}

class LifecycleTest : public wooltest::EngineFixture {
protected:
    // The list outlives a test, so entries left by an earlier one are dropped before the next
    // begins.
    void SetUp() override {
        EngineFixture::SetUp();
        gCalls.clear();
    }
    // The tag must be set before AddComponent, because on an active object Awake and OnEnable run
    // inside that call and already record it.
    Recorder* Add(engine::GameObject* o, const std::string& tag) {
        gNextTag = tag;
        return o->AddComponent<Recorder>();
    }
    // Returns the calls and empties the list in one go, so an expectation covers just what
    // happened since the previous Take.
    std::vector<std::string> Take() { return std::exchange(gCalls, {}); }
};

TEST_F(LifecycleTest, HelloComponentGetsItsWholeLife) {
    auto* o = engine::GameObject::Create("Hello");
    Add(o, "a");
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    engine::Object::Destroy(o);
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    Step();
    // The object still gets a full frame after Destroy: its Update and LateUpdate come first, then
    // the two teardown calls.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivation) {
    auto* parent = engine::GameObject::Create("Parent");
    parent->SetActive(false);
    auto* child = engine::GameObject::Create("Child", parent->transform());
    Add(child, "c");
    Step();
    EXPECT_TRUE(Take().empty()) << "nothing runs under an inactive parent";

    parent->SetActive(true);
    // No Step lies between the activation and this check, so the delayed Awake has to run inside
    // SetActive, followed by OnEnable.
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnEnable"})) << "Awake runs once";
}

TEST_F(LifecycleTest, EnabledFlagFollowsDisableAndEnable) {
    auto* o = engine::GameObject::Create("O");
    auto* r = Add(o, "r");
    Step();
    Take();
    r->SetEnabled(false);
    // The frame is stepped with the component off, so a stray Update would appear after OnDisable
    // in the list.
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnDisable"})) << "a disabled component gets no ticks";
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnEnable"}));
}

// Components switched off, or on an inactive object, leave the frame's passes; they come back
// in their wake order once on again, also across the sweep that follows a destruction.
TEST_F(LifecycleTest, SwitchedOffComponentsComeBackInWakeOrder) {
    auto* a = Add(engine::GameObject::Create("A"), "a");
    auto* b = Add(engine::GameObject::Create("B"), "b");
    auto* c = Add(engine::GameObject::Create("C"), "c");
    auto* doomed = engine::GameObject::Create("Doomed");
    Step();
    Take();
    b->SetEnabled(false);
    c->gameObject()->SetActive(false);
    Step();
    // Destroyed while b and c are out of the passes, so the sweep at the frame's end must not lose
    // their places.
    engine::Object::Destroy(doomed);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.OnDisable", "c.OnDisable", "a.Update", "a.LateUpdate", "a.Update",
                                                "a.LateUpdate"}));
    // c is switched on before b, and OnEnable follows that order, but the updates below run a, b,
    // c, the order in which they first woke. Start is not repeated.
    c->gameObject()->SetActive(true);
    b->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnEnable", "b.OnEnable", "a.Update", "b.Update", "c.Update",
                                                "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
    a->SetEnabled(false);
    // The component leaves and returns between two frames; one Update in the result shows that it
    // is not entered in the pass twice.
    a->SetEnabled(true);  // before any pass found it off
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update", "b.Update", "c.Update",
                                                "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

// A sleeping component is passed over until it is woken: by a call (in the same pass when
// its turn is still to come), by a move of its transform or a parent's, or by its OnEnable.
TEST_F(LifecycleTest, ASleepingComponentTicksAgainOnceWoken) {
    auto* a = Add(engine::GameObject::Create("A"), "a");
    auto* doomed = engine::GameObject::Create("Doomed");
    auto* waker = engine::GameObject::Create("Waker")->AddComponent<Waker>();
    auto* parent = engine::GameObject::Create("Parent");
    auto* b = Add(engine::GameObject::Create("B"), "b");
    b->transform()->SetParent(parent->transform());
    Step();
    Take();
    // Sleeping is not disabling: no OnDisable is recorded, the component just gets no updates.
    a->Sleep();
    b->Sleep();
    engine::Object::Destroy(doomed);  // the world renumbers its components at the frame's end
    Step();
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(a->asleep() && b->asleep());

    // The waker woke before b did, so its Update runs earlier in the pass and b can still take its
    // own turn in the same frame.
    waker->target = b;
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.Update", "b.LateUpdate"}));
    // Otherwise the waker would rouse b again in every later frame and hide what the next steps
    // test.
    waker->target = nullptr;

    b->Sleep();
    parent->transform()->SetLocalPosition({1, 0, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.Update", "b.LateUpdate"})) << "its parent moved";
    b->Sleep();
    parent->transform()->SetLocalPosition({1, 0, 0});
    Step();
    EXPECT_TRUE(Take().empty()) << "setting the same place moves nothing";

    // a has slept since the first part of the test, through all the frames between, and being
    // enabled again is what wakes it.
    a->SetEnabled(false);
    a->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndClearsReferences) {
    auto* parent = engine::GameObject::Create("Parent");
    auto* child = engine::GameObject::Create("Child", parent->transform());
    engine::Ref<engine::GameObject> childRef = child;
    Add(parent, "p");
    Add(child, "c");
    Step();
    Take();
    engine::Object::Destroy(parent);
    EXPECT_TRUE(childRef) << "still there until the frame ends";
    Step();
    const std::vector<std::string> calls = Take();
    ASSERT_GE(calls.size(), 4u);
    // The list starts with the updates of the last frame, so just the final four calls are
    // compared: the parent is torn down before its child.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()),
              (std::vector<std::string>{"p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(engine::GameObject::Find("Child"), nullptr);
}

TEST_F(LifecycleTest, GetComponentSearchesChildrenAndParents) {
    auto* root = engine::GameObject::Create("Root");
    auto* mid = engine::GameObject::Create("Mid", root->transform());
    auto* leaf = engine::GameObject::Create("Leaf", mid->transform());
    auto* r = Add(leaf, "leaf");
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
    // The search starts at the object itself, so the leaf's own Transform is found and not its
    // parent's.
    EXPECT_EQ(leaf->GetComponentInParent<engine::Transform>(), leaf->transform());
    EXPECT_EQ(root->GetComponentInParent<Recorder>(), nullptr);
    // An inactive object in the middle hides the leaf from the search, unless true is passed to
    // include inactive ones.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
}

// Tearing down many objects at once (a scene replaced, many destroyed in one frame, the
// world ending) looks at each object of the store once, not once for every object going.
TEST_F(LifecycleTest, TearingDownManyObjectsCostsWhatItDestroys) {
    constexpr int kRoots = 2000;
    engine::World& world = engine().world();
    auto makeRoots = [&](const std::string& tag) {
        std::vector<engine::GameObject*> roots;
        for (int i = 0; i < kRoots; ++i) {
            roots.push_back(engine::GameObject::Create(tag));
            engine::GameObject::Create(tag + "Child", roots.back()->transform());
        }
        // One recorder on the first root is enough to show that teardown calls were made, and it
        // keeps the expected list short.
        Add(roots.front(), tag + "0");
        return roots;
    };
    struct Case {
        const char* how;
        std::function<void(const std::vector<engine::GameObject*>&)> destroy;
    };
    const Case cases[] = {
        {"in one frame", [&](const auto& roots) {
             for (engine::GameObject* root : roots) engine::Object::Destroy(root);
             Step();
         }},
        {"by a scene load", [&](const auto&) {
             const std::string scene = dataDir() + "/empty.json";
             // The temporary stream closes at the end of this statement, so the file is complete
             // before the scene is loaded from it.
             std::ofstream(scene) << R"({"objects": []})";
             ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
         }},
    };
    for (const Case& c : cases) {
        const auto roots = makeRoots("Doomed");
        Step();
        Take();
        // Read after the objects are made and have run a frame, so the difference counts the scans
        // from the teardown on.
        const std::size_t before = world.objectsScanned();
        c.destroy(roots);
        EXPECT_EQ(engine::GameObject::Find("Doomed"), nullptr) << c.how;
        const std::vector<std::string> calls = Take();
        ASSERT_GE(calls.size(), 2u) << c.how;
        EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
                  (std::vector<std::string>{"Doomed0.OnDisable", "Doomed0.OnDestroy"})) << c.how;
        // There are 2 * 2000 = 4000 objects, so the limit of 8000 allows two looks at each. A full
        // scan for every root alone would take 2000 * 4000 = 8 million.
        EXPECT_LE(world.objectsScanned() - before, 4u * kRoots) << c.how;
    }
}

// An OnDestroy that destroys another object going in the same teardown leaves it to that
// teardown: each object is torn down once.
class DestroysAnother : public engine::Component {
public:
    engine::Ref<engine::GameObject> other;
    void OnDestroy() override {
        // Recorded before the other object is destroyed, so any calls that destruction caused at
        // once would follow this entry.
        gCalls.push_back("DestroysAnother.OnDestroy");
        if (other) engine::Object::DestroyImmediate(other.Get());
    }
};
REGISTER_COMPONENT(DestroysAnother) {}

TEST_F(LifecycleTest, AnOnDestroyDestroyingAnObjectOfTheSameTeardownIsHarmless) {
    auto* first = engine::GameObject::Create("First");
    auto* second = engine::GameObject::Create("Second");
    first->AddComponent<DestroysAnother>()->other = second;
    Add(second, "s");
    Step();
    Take();
    // Both objects go in one call, and first's OnDestroy asks for second while second is still
    // waiting for its turn. The list below must hold s.OnDisable and s.OnDestroy once, not twice.
    engine().world().DestroyNow(std::vector<engine::GameObject*>{first, second});
    EXPECT_EQ(Take(), (std::vector<std::string>{"DestroysAnother.OnDestroy", "s.OnDisable", "s.OnDestroy"}));
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
}

}  // namespace
