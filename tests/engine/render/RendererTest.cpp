/*
 * Checks when a renderer shares a material and when it gets one of its own. The tests write
 * through material(), which hands out a private copy, and read through drawingMaterial() or the
 * shared pointer to see that the change reached no other holder: a second renderer, the default
 * material or an instantiated object. No frame is rendered, so no camera is needed. The last test
 * loads a material from JSON written as a resource.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderTestScene.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Instantiate.h"

namespace {

using engine::Material;
using namespace wooltest;

class RendererTest : public RenderTest {};

TEST_F(RendererTest, HelloOwnMaterialIsACopy) {
    auto shared = std::make_shared<Material>();
    // Set before the first material() call, because the copy takes its values from the shared
    // material at that point.
    shared->renderQueue = 3006;
    auto* a = MakeSprite("A", {0, 0, 0});
    auto* b = MakeSprite("B", {0, 0, 0});
    a->sharedMaterial = shared;
    b->sharedMaterial = shared;
    a->material().color = engine::Color::Red();
    EXPECT_EQ(a->material().renderQueue, 3006);  // copied from the shared one
    EXPECT_EQ(shared->color, engine::Color::White());
    EXPECT_EQ(b->drawingMaterial().color, engine::Color::White());
    // The first material() call put the copy in sharedMaterial, so a no longer points at the
    // material b still uses.
    EXPECT_NE(a->sharedMaterial, shared);
    // Later accesses give the same copy.
    EXPECT_EQ(&a->material(), &a->material());
}

TEST_F(RendererTest, WithoutAMaterialTheDefaultIsCopied) {
    auto* renderer = MakeSprite("A", {0, 0, 0});
    EXPECT_EQ(renderer->drawingMaterial().renderQueue, Material::kTransparentQueue);
    // With no material assigned, this write must land in a copy; otherwise the queue of 2000 would
    // show up in Material::Default().
    renderer->material().renderQueue = 2000;
    EXPECT_EQ(Material::Default().renderQueue, Material::kTransparentQueue);
}

TEST_F(RendererTest, SettingASharedMaterialDropsTheOwnCopy) {
    auto* renderer = MakeSprite("A", {0, 0, 0});
    renderer->material().color = engine::Color::Red();
    auto other = std::make_shared<Material>();
    renderer->sharedMaterial = other;
    // This access has to copy again, now from other, so the green tint stays out of it.
    renderer->material().color = engine::Color::Green();
    EXPECT_EQ(other->color, engine::Color::White());
}

TEST_F(RendererTest, CopiesOfAnObjectMakeTheirOwnMaterialOnAccess) {
    auto* original = MakeSprite("Tuft", {0, 0, 0});
    original->material().color = engine::Color::Blue();
    auto* copy = engine::Instantiate(*original->gameObject())->GetComponent<engine::SpriteRenderer>();
    // Read before copy calls material(), so this shows the blue carried over by Instantiate.
    EXPECT_EQ(copy->drawingMaterial().color, engine::Color::Blue());
    copy->material().color = engine::Color::Red();
    EXPECT_EQ(original->drawingMaterial().color, engine::Color::Blue());
}

TEST_F(RendererTest, MaterialFilesLoad) {
    const auto png = FlatTexture(engine::Color::Red(), 2, 2)->EncodeToPNG();
    // The file is written with its extension, while the material and Load name it without one.
    WriteResource("resources/Art/face.png", std::string(png.begin(), png.end()));
    WriteResource("resources/Materials/face.mat",
                  R"({"mainTexture": "Art/face", "color": [1, 0.5, 0, 1], "mainTextureScale": [0.75, 1],
                      "mainTextureOffset": [0.125, 0], "renderQueue": 3001})");
    auto material = engine::Resources::Load<Material>("Materials/face");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->name, "face");
    EXPECT_EQ(material->mainTexture, engine::Resources::Load<engine::Texture>("Art/face"));
    // 0.5, 0.75 and 0.125 are exact in binary, so these comparisons need no tolerance.
    EXPECT_EQ(material->color, engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(material->mainTextureScale, engine::Vector2(0.75f, 1));
    EXPECT_EQ(material->mainTextureOffset, engine::Vector2(0.125f, 0));
    EXPECT_EQ(material->renderQueue, 3001);
}

}  // namespace
