/*
 * Checks that UI items with colliders get scaled-down mirror objects for the physics engine, and
 * that the items then follow their mirrors. A test builds items under one panel, adds colliders
 * and bodies, and hands them over with Add or TrackItems; from then on the simulation moves the
 * mirror and its position is scaled back up onto the UI item. Init has to come before items are
 * added, and components must be on an item before it is handed over, since that is when they are
 * copied.
 */
#include "lib/scene/UIPhysics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "lib/scene/TrackCollisions.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using lib::UIPhysics;

// UI items (in virtual pixels) under one panel, mirrored a hundred times smaller, and the
// engine's own physics steps moving the mirrors.
class UIPhysicsTest : public wooltest::EngineFixture {
protected:
    // Init is left to the tests, because one of them checks what happens before it. At 0.01, a
    // hundred UI units make one unit of physics space.
    void SetUp() override {
        EngineFixture::SetUp();
        panel = GameObject::Create("Panel");
        UIPhysics::metersPerUnit = 0.01f;
    }
    // The position is local to the panel, and the mirror's position under its own root is derived
    // from it. The item has no collider yet, and without one it would not be mirrored.
    GameObject* Item(const char* name, Vector3 at) {
        GameObject* item = GameObject::Create(name, panel->transform());
        item->transform()->SetLocalPosition(at);
        return item;
    }
    const std::string& log() { return lib::DevPanel::component()->messages; }
    GameObject* panel = nullptr;
};

TEST_F(UIPhysicsTest, HelloABoxIsMirroredAHundredTimesSmallerAndItsUIItemFollowsTheFall) {
    UIPhysics::Init();
    GameObject* card = Item("Card", {200, -50, 0});
    auto* box = card->AddComponent<engine::BoxCollider2D>();
    box->size = {100, 40};
    box->offset = {10, 0};
    auto* body = card->AddComponent<engine::Rigidbody2D>();
    body->mass = 2.0f;
    body->fixedAngle = true;
    UIPhysics::Add(card);
    ASSERT_EQ(UIPhysics::items.size(), 1u);
    GameObject* mirror = UIPhysics::items[0].physicsItem;
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->transform()->parent(), UIPhysics::root()->transform());
    EXPECT_EQ(mirror->name(), "Card");
    // Lengths are multiplied by the scale: x 200 gives 2, y -50 gives -0.5, width 100 gives 1 and
    // offset 10 gives 0.1. The mass is not a length and is copied as it is.
    EXPECT_NEAR(mirror->transform()->localPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(mirror->transform()->localPosition().y, -0.5f, 1e-5f);
    auto* mirrorBox = mirror->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(mirrorBox, nullptr);
    EXPECT_NEAR(mirrorBox->size.x, 1.0f, 1e-6f);
    EXPECT_NEAR(mirrorBox->size.y, 0.4f, 1e-6f);
    EXPECT_NEAR(mirrorBox->offset.x, 0.1f, 1e-6f);
    auto* mirrorBody = mirror->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(mirrorBody, nullptr);
    EXPECT_EQ(mirrorBody->mass, 2.0f);
    EXPECT_TRUE(mirrorBody->fixedAngle);
    // The originals are looked for only after a frame has run. They must go, or the UI item would
    // be simulated at full size beside its mirror.
    Step();
    EXPECT_EQ(card->GetComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_EQ(card->GetComponent<engine::Rigidbody2D>(), nullptr);

    // Half a second of falling covers about 1.2 units under earthlike gravity, so from -0.5 the
    // mirror is well below the -0.9 asked for.
    Step(30);
    const float mirrorY = mirror->transform()->localPosition().y;
    EXPECT_LT(mirrorY, -0.9f) << "it falls under gravity";
    EXPECT_NEAR(card->transform()->localPosition().y, mirrorY * 100.0f, 1e-2f);
    mirror->transform()->SetLocalPosition({2, -3, 0});
    // A kinematic body is not pulled by gravity, and with its velocity cleared it stays at -3. The
    // item must then be at -3 / 0.01 = -300, which shows that it follows the mirror and not a
    // simulation of its own.
    mirrorBody->isKinematic = true;
    mirrorBody->SetVelocity({0, 0});
    Step();
    EXPECT_NEAR(card->transform()->localPosition().y, -300.0f, 1e-2f);
}

TEST_F(UIPhysicsTest, CirclesAndPolygonsAreScaledAndAnEdgeIsLeftWithOneLine) {
    UIPhysics::Init();
    GameObject* ball = Item("Ball", {0, 0, 0});
    ball->AddComponent<engine::CircleCollider2D>()->radius = 50;
    GameObject* star = Item("Star", {0, 100, 0});
    star->AddComponent<engine::PolygonCollider2D>()->paths = {{{0, 0}, {100, 0}, {0, 200}}};
    GameObject* rail = Item("Rail", {0, -100, 0});
    auto* edge = rail->AddComponent<engine::EdgeCollider2D>();
    // Takes the panel's items in one call, where the first test adds its item by hand.
    UIPhysics::TrackItems(panel);
    ASSERT_EQ(UIPhysics::items.size(), 3u);
    // The radius goes from 50 to 0.5, and the polygon's third point from y 200 to 2: each shape is
    // scaled in its own measures.
    EXPECT_NEAR(UIPhysics::GetItem(ball)->physicsItem->GetComponent<engine::CircleCollider2D>()->radius, 0.5f, 1e-6f);
    const auto& path = UIPhysics::GetItem(star)->physicsItem->GetComponent<engine::PolygonCollider2D>()->paths.at(0);
    EXPECT_NEAR(path[2].y, 2.0f, 1e-6f);
    GameObject* railMirror = UIPhysics::GetItem(rail)->physicsItem;
    // The edge's item still gets an entry and a mirror, only without a collider, and its original
    // component is kept since nothing has taken its place.
    EXPECT_TRUE(railMirror->GetComponents<engine::Collider2D>().empty());
    EXPECT_NE(log().find("UIPhysics.Add: Unhandled collider type EdgeCollider2D"), std::string::npos);
    Step();
    EXPECT_EQ(rail->GetComponent<engine::EdgeCollider2D>(), edge) << "the edge stays on the UI item";
}

TEST_F(UIPhysicsTest, NothingBeforeInitAndEntriesAreFoundByEitherObject) {
    GameObject* card = Item("Card", {0, 0, 0});
    card->AddComponent<engine::BoxCollider2D>();
    // Before Init the call must leave the item whole. Removing its collider without making a
    // mirror would lose the shape, and the later Add would have nothing to copy.
    UIPhysics::Add(card);
    EXPECT_EQ(UIPhysics::GetItem(card), nullptr);
    EXPECT_TRUE(UIPhysics::items.empty());
    EXPECT_NE(card->GetComponent<engine::BoxCollider2D>(), nullptr);

    UIPhysics::Init();
    UIPhysics::Add(Item("Label", {0, 0, 0}));  // no collider: not mirrored
    UIPhysics::Add(card);
    ASSERT_EQ(UIPhysics::items.size(), 1u);
    const lib::UIPhysicsItem* byUI = UIPhysics::GetItem(card);
    ASSERT_NE(byUI, nullptr);
    // Compares pointers: looking up by the UI object or by the mirror has to reach the same entry,
    // not an equal one.
    EXPECT_EQ(UIPhysics::GetItem(byUI->physicsItem), byUI);
    UIPhysics::DestroyAllItems();
    EXPECT_TRUE(UIPhysics::items.empty());
    // The list is empty at once, but the mirrors are counted only after a frame. The root itself
    // stays.
    Step();
    EXPECT_EQ(UIPhysics::root()->transform()->childCount(), 0);
}

TEST_F(UIPhysicsTest, ATrackerMovesToTheMirrorAndKeepsTheLatestStepsContacts) {
    UIPhysics::Init();
    GameObject* floor = Item("Floor", {0, -200, 0});
    // The floor's top is at -190 and the card's bottom at -20, a gap of 170 UI units or 1.7 in
    // physics space. That is roughly 0.6 s of falling, well within the 120 frames allowed below.
    floor->AddComponent<engine::BoxCollider2D>()->size = {1000, 20};
    GameObject* card = Item("Card", {0, 0, 0});
    card->AddComponent<engine::BoxCollider2D>()->size = {40, 40};
    card->AddComponent<engine::Rigidbody2D>();
    card->AddComponent<lib::TrackCollisions>();
    UIPhysics::TrackItems(panel);
    const lib::UIPhysicsItem* item = UIPhysics::GetItem(card);
    // The tracker has to sit on the mirror, because that is the object the physics engine reports
    // contacts for.
    ASSERT_NE(item->physicsItem->GetComponent<lib::TrackCollisions>(), nullptr);
    EXPECT_TRUE(item->collisions().empty());
    bool touched = false;
    for (int frame = 0; frame < 120 && !touched; ++frame) {
        Step();
        touched = !item->collisions().empty();
    }
    ASSERT_TRUE(touched);
    // A contact names the other mirror and not the UI item; GetItem leads back from it to the
    // entry.
    EXPECT_EQ(item->collisions()[0].gameObject(), UIPhysics::GetItem(floor)->physicsItem.Get());
    EXPECT_TRUE(item->triggers().empty());
    EXPECT_TRUE(UIPhysics::GetItem(floor)->collisions().empty()) << "the floor carried no tracker";
}

TEST_F(UIPhysicsTest, AScaleThatIsNotAboveZeroMirrorsNothing) {
    UIPhysics::Init();
    // A scale of 0 would shrink each mirror to a point, and the way back to UI units would divide
    // by zero.
    UIPhysics::metersPerUnit = 0.0f;
    GameObject* card = Item("Card", {0, 0, 0});
    card->AddComponent<engine::BoxCollider2D>();
    UIPhysics::Add(card);
    EXPECT_TRUE(UIPhysics::items.empty());
    EXPECT_NE(log().find("UIPhysics.Add: metersPerUnit must be above 0"), std::string::npos);
    // Runs a frame with the zero scale still set, to see that the update copes with it too.
    Step();
}

}  // namespace
