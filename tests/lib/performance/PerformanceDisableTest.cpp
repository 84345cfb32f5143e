/*
 * Takes one object with a PerformanceDisable limit of 2 down through the quality levels and back
 * up, checking that its active flag follows each change at once, with no frame in between.
 */
#include "lib/performance/PerformanceDisable.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "lib/performance/Performance.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::Performance;

class PerformanceDisableTest : public wooltest::EngineFixture {};

TEST_F(PerformanceDisableTest, HelloAnObjectStaysOnUpToItsLevelAndComesBackWhenTheLevelFalls) {
    engine::GameObject* sparkles = engine::GameObject::Create("Sparkles");
    sparkles->AddComponent<lib::PerformanceDisable>()->disableOnQualityLevel = 2;
    Step(12);  // starts the monitor and measures a first segment
    // Level 2 equals the limit and still counts as on; level 3 is the first that switches the
    // object off.
    const bool activeAt[] = {true, true, false, false, false};  // levels 1..5
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(Performance::quality(), level);
        EXPECT_EQ(sparkles->activeSelf(), activeAt[level - 1]) << "level " << level;
        Performance::ReduceQuality();
    }
    // The loop above also calls ReduceQuality at level 5. Four increases end at 1 only because
    // that fifth call left the level at 5.
    for (int level = 5; level > 1; --level) Performance::IncreaseQuality();
    EXPECT_EQ(Performance::quality(), 1);
    EXPECT_TRUE(sparkles->activeSelf());
}

}  // namespace
