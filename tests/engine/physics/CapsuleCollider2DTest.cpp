#include "engine/physics/CapsuleCollider2D.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/CircleCollider2D.h"
#include "tests/engine/physics/ContactRecorder.h"
#include "tests/support/EngineFixture.h"

namespace wooltest {
namespace {

using engine::CapsuleCollider2D;
using engine::CircleCollider2D;
using Log = std::vector<std::string>;

constexpr float kStep = 0.02f;  // one physics step per frame

// A capsule trigger on a kinematic body from (0, 0) to (4, 0), radius 0.5, among small
// circles (radius 0.1) along its side, past its ends and beyond its reach.
class CapsuleCollider2DTest : public EngineFixture {
protected:
    bool Met(const std::string& name) const {
        return std::find(log.begin(), log.end(), "1 " + name + " enter Capsule") != log.end();
    }
    Log log;
};

TEST_F(CapsuleCollider2DTest, HelloItMeetsWhatLiesWithinItsRadiusOfTheSegmentAndNothingElse) {
    CapsuleCollider2D* capsule = Kinematic(MakeCollider<CapsuleCollider2D>("Capsule", 0, 0, log));
    capsule->radius = 0.5f;
    capsule->span = {4, 0};
    struct Case {
        const char* name;
        float x, y;
        bool met;  // within 0.5 + 0.1 of the segment
    };
    const std::vector<Case> cases = {
        {"Middle", 2, 0, true},        {"Side", 2, 0.55f, true},      {"Above", 2, 0.7f, false},
        {"FarEnd", 4.55f, 0, true},    {"PastFarEnd", 4.7f, 0, false}, {"NearEnd", -0.55f, 0, true},
        {"Corner", 4.4f, 0.4f, true},  {"PastCorner", 4.45f, 0.45f, false},
    };
    for (const Case& c : cases) MakeCollider<CircleCollider2D>(c.name, c.x, c.y, log)->radius = 0.1f;
    Step(1, kStep);
    for (const Case& c : cases) EXPECT_EQ(Met(c.name), c.met) << c.name;
}

// Stretched and shrunk again while it lives, it meets what its new shape covers; with no
// span it is the circle about its first end.
TEST_F(CapsuleCollider2DTest, AChangedSpanIsTakenAtTheNextStepAndNoSpanIsACircle) {
    CapsuleCollider2D* capsule = Kinematic(MakeCollider<CapsuleCollider2D>("Capsule", 0, 0, log));
    capsule->radius = 0.5f;
    MakeCollider<CircleCollider2D>("Far", 3, 0, log)->radius = 0.1f;
    MakeCollider<CircleCollider2D>("Near", 0.3f, 0, log)->radius = 0.1f;
    Step(1, kStep);
    EXPECT_FALSE(Met("Far"));
    EXPECT_TRUE(Met("Near"));
    capsule->span = {3, 0};
    log.clear();
    Step(1, kStep);
    EXPECT_NE(std::find(log.begin(), log.end(), "2 Far enter Capsule"), log.end()) << ::testing::PrintToString(log);
    capsule->span = {};
    log.clear();
    Step(1, kStep);
    EXPECT_NE(std::find(log.begin(), log.end(), "3 Far exit Capsule"), log.end()) << ::testing::PrintToString(log);
}

}  // namespace
}  // namespace wooltest
