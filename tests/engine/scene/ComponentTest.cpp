#include "engine/scene/Component.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/GameObject.h"

namespace {

using engine::Component;

int gUpdates = 0;
int gLateUpdates = 0;

class Quiet : public Component {};

class LateTicker : public Component {
public:
    void LateUpdate() override { ++gLateUpdates; }
};
class InheritedLateTicker : public LateTicker {};

class HiddenTicker : public Component {
private:
    void Update() override { ++gUpdates; }
};
REGISTER_COMPONENT(HiddenTicker) {}

class CollisionListener : public Component {
public:
    void OnCollisionStay2D(const engine::Collision2D& /*collision*/) override {}
};

class ComponentTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gUpdates = gLateUpdates = 0;
    }
};

// The world calls each pass only on components whose type overrides its call, so every way
// of overriding must be seen: directly, through a base, out of reach, and by a type made by
// name.
TEST_F(ComponentTest, HelloPassesAreThoseTheTypeOverrides) {
    auto* o = engine::GameObject::Create("Ticking");
    EXPECT_EQ(o->AddComponent<Quiet>()->passes(), 0);
    EXPECT_EQ(o->AddComponent<LateTicker>()->passes(), Component::kLateUpdatePass);
    EXPECT_EQ(o->AddComponent<InheritedLateTicker>()->passes(), Component::kLateUpdatePass);
    EXPECT_TRUE(o->AddComponent<HiddenTicker>()->passes() & Component::kUpdatePass);
    const engine::TypeInfo* byName = engine::TypeRegistry::Get().Find(typeid(HiddenTicker));
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(o->AddComponent(*byName)->passes() & Component::kUpdatePass);

    Step(2);

    EXPECT_EQ(gLateUpdates, 2 * 2);
    EXPECT_EQ(gUpdates, 2 * 2);
}

// The physics tells an object of its contacts only while one of its components takes them
// (one override of the five is enough), and not after that component is gone.
TEST_F(ComponentTest, AnObjectHearsContactsWhileAComponentTakesThem) {
    auto* o = engine::GameObject::Create("Touched");
    o->AddComponent<Quiet>();
    EXPECT_FALSE(o->hearsContacts());
    auto* listener = o->AddComponent<CollisionListener>();
    EXPECT_EQ(listener->passes(), Component::kContactPass);
    EXPECT_TRUE(o->hearsContacts());
    engine::Object::DestroyImmediate(listener);
    EXPECT_FALSE(o->hearsContacts());
}

}  // namespace
