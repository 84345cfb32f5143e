/*
 * Checks the table that maps property names to setters, through which a float from a curve reaches
 * a field of a component. Each test looks a setter up by name, calls it on an object and reads the
 * component back. The last one adds a property for a component type defined here.
 */
#include "engine/animation/AnimatedProperties.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace wooltest {
namespace {

using namespace engine;

class AnimatedPropertiesTest : public EngineFixture {};

// The assertion leaves only this helper when the name is unknown; the calling test records the
// failure and carries on.
void Set(const char* property, GameObject& target, float value) {
    const AnimatedProperties::Setter* set = AnimatedProperties::Find(property);
    ASSERT_NE(set, nullptr) << property;
    (*set)(target, value);
}

TEST_F(AnimatedPropertiesTest, HelloTransformChannelsAndTheActiveFlag) {
    GameObject* o = GameObject::Create("Target");
    Set("Transform.localPosition.y", *o, 2.5f);
    Set("Transform.localScale.x", *o, 3.0f);
    Set("Transform.localEulerAngles.z", *o, 45.0f);
    EXPECT_EQ(o->transform()->localPosition(), (Vector3{0, 2.5f, 0}));
    EXPECT_EQ(o->transform()->localScale(), (Vector3{3, 1, 1}));
    EXPECT_NEAR(o->transform()->localEulerAngles().z, 45.0f, 1e-3f);
    // A flag driven by a float: 0.2 counts as off and 1.0 as on.
    Set("GameObject.active", *o, 0.2f);
    EXPECT_FALSE(o->activeSelf());
    Set("GameObject.active", *o, 1.0f);
    EXPECT_TRUE(o->activeSelf());
}

TEST_F(AnimatedPropertiesTest, ASpritesTintChannelsAreAnimatable) {
    GameObject* o = GameObject::Create("Sprite");
    SpriteRenderer* sprite = o->AddComponent<SpriteRenderer>();
    Set("SpriteRenderer.color.a", *o, 0.25f);
    Set("SpriteRenderer.color.g", *o, 0.5f);
    // Red and blue keep their 1, so each setter touches just its own channel.
    EXPECT_EQ(sprite->color, (Color{1, 0.5f, 1, 0.25f}));
    // On an object without the component nothing happens.
    Set("SpriteRenderer.color.a", *GameObject::Create("Bare"), 0.0f);
}

struct Glow : Component {
    float level = 0.0f;
};

TEST_F(AnimatedPropertiesTest, OtherModulesAddTheirOwnProperties) {
    // Being static, the registrar is built once, when this line is first reached, and stays alive
    // until the program ends. It has to come before the lookup of "Glow.level".
    static const AnimatedPropertyRegistrar<Glow> glow("Glow.level", [](Glow& g, float v) { g.level = v; });
    GameObject* o = GameObject::Create("Glowing");
    Glow* g = o->AddComponent<Glow>();
    Set("Glow.level", *o, 0.75f);
    EXPECT_EQ(g->level, 0.75f);
    EXPECT_EQ(AnimatedProperties::Find("Glow.nothing"), nullptr);
}

}  // namespace
}  // namespace wooltest
