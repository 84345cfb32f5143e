/*
 * Checks which source decides a sprite's render queue and whether the change stays on that sprite
 * or reaches its shared material. Sprite builds renderers on one common material and gives them
 * their own copy only when a different queue is asked for. The tests attach a setter, step a frame
 * and read the material actually used for drawing.
 */
#include "lib/scene/SetRenderQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::SetRenderQueue;

// Sprites sharing one material, so a shared change shows on every one of them.
class SetRenderQueueTest : public wooltest::EngineFixture {
protected:
    engine::SpriteRenderer* Sprite(const char* name, int queue) {
        auto* renderer = engine::GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
        renderer->sharedMaterial = shared;
        // Calling material() gives this renderer its own copy, so it is done only for a different
        // queue; otherwise the sprite would leave the shared material for no reason.
        if (queue != shared->renderQueue) renderer->material().renderQueue = queue;
        return renderer;
    }
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>();
};

TEST_F(SetRenderQueueTest, HelloTheQueueComesFromTheFieldTheReferencesOrTheArray) {
    struct Case {
        const char* what;
        int queue;
        std::vector<int> queues;
        bool inFront, behind;
        int expected;
    };
    // References beat the field and land one above the other object's queue: 2500 gives 2501, and
    // 3100 gives 3101 even when both references are set.
    const Case cases[] = {
        {"the field", 2000, {}, false, false, 2000},
        {"the array decides material 0", 2000, {3000}, false, false, 3000},
        {"in front of an object", 2000, {}, true, false, 2501},
        {"behind wins over in front (and is one above too)", 2000, {}, true, true, 3101},
    };
    engine::SpriteRenderer* front = Sprite("Front", 2500);
    engine::SpriteRenderer* back = Sprite("Back", 3100);
    for (const Case& c : cases) {
        engine::SpriteRenderer* renderer = Sprite("Sign", shared->renderQueue);
        auto* setter = renderer->gameObject()->AddComponent<SetRenderQueue>();
        setter->queue = c.queue;
        setter->queues = c.queues;
        if (c.inFront) setter->inFrontOfObject = front->gameObject();
        if (c.behind) setter->behindObject = back->gameObject();
        Step();
        EXPECT_EQ(renderer->drawingMaterial().renderQueue, c.expected) << c.what;
    }
    // Four setters have run by now, and the shared material must still have its default queue.
    EXPECT_EQ(shared->renderQueue, engine::Material::kTransparentQueue) << "own copies only";
}

TEST_F(SetRenderQueueTest, OnUpdateFollowsTheReferenceEveryLateTickAndWithoutAMaterialNothingHappens) {
    engine::SpriteRenderer* front = Sprite("Front", 2500);
    engine::SpriteRenderer* renderer = Sprite("Sign", 2000);
    auto* setter = renderer->gameObject()->AddComponent<SetRenderQueue>();
    setter->inFrontOfObject = front->gameObject();
    setter->onUpdate = true;
    Step();
    // The reference changes after the first frame, so only a setter that runs again can arrive at
    // 2700 + 1 = 2701.
    front->material().renderQueue = 2700;
    Step();
    EXPECT_EQ(renderer->drawingMaterial().renderQueue, 2701);

    // This renderer has no material at all; the setter must neither fail nor create one.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<engine::SpriteRenderer>();
    bare->gameObject()->AddComponent<SetRenderQueue>()->queue = 1000;
    Step();
    EXPECT_FALSE(bare->sharedMaterial);
}

TEST_F(SetRenderQueueTest, TheSharedFormChangesEveryObjectUsingTheMaterialOnce) {
    engine::SpriteRenderer* other = Sprite("Other", shared->renderQueue);
    engine::SpriteRenderer* renderer = Sprite("Sign", shared->renderQueue);
    auto* setter = renderer->gameObject()->AddComponent<lib::SetSharedRenderQueue>();
    setter->queue = 2000;
    // The array's first entry wins over the field, and the sprite has a single material, so 9999
    // is never applied.
    setter->queues = {2450, 9999};
    Step();
    EXPECT_EQ(shared->renderQueue, 2450);
    EXPECT_EQ(other->drawingMaterial().renderQueue, 2450);
}

}  // namespace
