/*
 * Checks how a picture's place and rotation follow the device's tilt. Each test sets a reading
 * through the engine's input, builds a picture with Make, and steps the engine so that the
 * component applies the shift. Offsets are measured from the picture's starting place, so
 * successive readings do not add up.
 */
#include "lib/input/AccelerometerShift.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/input/InputModule.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;
using lib::AccelerometerShift;

// A tilted device, read through the engine's input, shifts a picture from where it started.
class AccelerometerShiftTest : public wooltest::EngineFixture {
protected:
    AccelerometerShift* Make(Vector3 movement, Vector3 rotation) {
        engine::GameObject* picture = engine::GameObject::Create("Picture");
        // Three different coordinates that are not zero, so a swapped axis or a lost starting
        // place shows in the result.
        picture->transform()->SetLocalPosition({10, 20, 30});
        auto* shift = picture->AddComponent<AccelerometerShift>();
        shift->movementAmount = movement;
        shift->rotationAmount = rotation;
        // So high a factor takes the smoothing out, and the expected places can be worked out from
        // the latest reading alone.
        shift->filterFactor = 1000.0f;  // follows each reading at once
        return shift;
    }
    void Read(Vector3 reading) { engine::InputModule::Current()->state().SetAcceleration(reading); }
};

TEST_F(AccelerometerShiftTest, HelloTheDefaultAmountsShiftByTheTiltAndNeverTurn) {
    Read({0, 0, 0});
    AccelerometerShift* shift = Make({1, 1, 1}, {0, 0, 0});
    Step();
    struct Case {
        Vector3 reading;
        Vector3 position;
    };
    const Case cases[] = {
        {{0.5f, 0.25f, -0.1f}, {10.5f, 19.9f, 30.25f}},  // vertical follows z, depth follows y
        {{3, 0, 0}, {11, 20, 30}},                       // never more than one unit of tilt
        {{0, 0, -1}, {10, 19, 30}},
    };
    for (const Case& c : cases) {
        Read(c.reading);
        Step();
        // After the second case leaves x at 11, the third expects 10 again, which proves the shift
        // starts from the original place.
        const Vector3 at = shift->transform()->localPosition();
        EXPECT_NEAR(at.x, c.position.x, 1e-4f);
        EXPECT_NEAR(at.y, c.position.y, 1e-4f);
        EXPECT_NEAR(at.z, c.position.z, 1e-4f);
        // A rotation quaternion with w of 1 means no turn at all.
        EXPECT_NEAR(shift->transform()->localRotation().w, 1.0f, 1e-6f);
    }
}

TEST_F(AccelerometerShiftTest, RotationTurnsAgainstTheTiltAndZeroAmountsLeaveTheObjectAlone) {
    Read({0, 0, 0});
    AccelerometerShift* turning = Make({0, 0, 0}, {0, 0, 10});
    AccelerometerShift* still = Make({0, 0, 0}, {0, 0, 0});
    // A turn that is not zero, so a component that wrote its own zero rotation would be noticed.
    still->transform()->SetLocalEulerAngles({0, 0, 5});
    Step();
    Read({0.5f, 0, 0});
    Step(2);
    // The tilt of 0.5 times the amount 10 gives 5 degrees, turned the opposite way; Euler angles
    // are reported here as 355, not -5.
    EXPECT_NEAR(turning->transform()->localEulerAngles().z, 355.0f, 1e-3f);  // -5 degrees
    EXPECT_EQ(turning->transform()->localPosition(), Vector3(10, 20, 30));
    EXPECT_EQ(still->transform()->localPosition(), Vector3(10, 20, 30));
    EXPECT_NEAR(still->transform()->localEulerAngles().z, 5.0f, 1e-3f);
}

TEST_F(AccelerometerShiftTest, AReadingThatIsNotANumberKeepsTheLastPlace) {
    // Set before the picture exists, yet the shift is still expected in full, so the first reading
    // is not taken as a neutral position.
    Read({0.5f, 0, 0});
    AccelerometerShift* shift = Make({1, 1, 1}, {0, 0, 0});
    Step(2);
    Read({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    Step(2);
    // This check would also fail if the place had become NaN, because comparisons with NaN are
    // false.
    EXPECT_NEAR(shift->transform()->localPosition().x, 10.5f, 1e-4f);
}

}  // namespace
