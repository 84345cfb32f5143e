/*
 * Follows a named object that outlives scene loads and carries one driver component, from its
 * first attachment through adoption, destruction and reset. The holder finds or makes its object
 * when attached, not when constructed, and its getters give null while there is none. The last
 * test covers a separate helper that runs a start function while a flag is down.
 */
#include "lib/platform/objects/RuntimeObject.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/scene/Component.h"
#include "lib/platform/objects/SceneObjects.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::RuntimeObject;

class Driver : public engine::Component {};

constexpr std::string_view kName = "TestRuntime";

class RuntimeObjectTest : public wooltest::EngineFixture {
protected:
    // GoogleTest builds a new fixture for each test, so a test begins with a holder that is not
    // attached.
    RuntimeObject<Driver> runtime_{kName};
};

TEST_F(RuntimeObjectTest, HelloAttachMakesOnePersistentObjectWithItsDriver) {
    EXPECT_EQ(runtime_.object(), nullptr);
    EXPECT_EQ(runtime_.driver(), nullptr);
    Driver& driver = runtime_.Attach();
    ASSERT_NE(runtime_.object(), nullptr);
    EXPECT_EQ(runtime_.object()->name(), kName);
    EXPECT_TRUE(runtime_.object()->survivesSceneLoad());
    EXPECT_EQ(runtime_.driver(), &driver);
    EXPECT_EQ(runtime_.object()->GetComponent<Driver>(), &driver);
}

TEST_F(RuntimeObjectTest, AttachingAgainKeepsTheSameObjectAndDriver) {
    Driver& first = runtime_.Attach();
    Driver& second = runtime_.Attach();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(lib::SceneObjects::FindAll(kName).size(), 1u);
}

TEST_F(RuntimeObjectTest, AnObjectOfThatNameIsAdoptedAndGivenTheDriverItLacks) {
    // The object is made by hand before attaching, without a driver and under the same name;
    // Attach must take it over rather than make a second one.
    engine::GameObject* brought = engine::GameObject::Create(std::string(kName));
    runtime_.Attach();
    EXPECT_EQ(runtime_.object(), brought);
    EXPECT_NE(brought->GetComponent<Driver>(), nullptr);
    EXPECT_TRUE(brought->survivesSceneLoad());
}

TEST_F(RuntimeObjectTest, ADestroyedObjectReadsNullAndTheNextAttachMakesANewOne) {
    runtime_.Attach();
    engine::Object::Destroy(runtime_.object());
    // The getters are read after a frame has passed, when the destruction has taken effect. They
    // must then give null, not the old pointer.
    Step();
    EXPECT_EQ(runtime_.object(), nullptr);
    EXPECT_EQ(runtime_.driver(), nullptr);
    runtime_.Attach();
    ASSERT_NE(runtime_.object(), nullptr);
    EXPECT_NE(runtime_.driver(), nullptr);
}

TEST_F(RuntimeObjectTest, ResetForgetsWithoutDestroying) {
    runtime_.Attach();
    engine::GameObject* object = runtime_.object();
    runtime_.Reset();
    EXPECT_EQ(runtime_.object(), nullptr);
    EXPECT_EQ(runtime_.driver(), nullptr);
    // The object is still in the scene under its name; the holder has merely let go of it.
    EXPECT_EQ(lib::SceneObjects::FindAnywhere(kName, true), object);
}

bool startedFlag = false;
int starts = 0;
void Start() {
    startedFlag = true;
    ++starts;
}

TEST_F(RuntimeObjectTest, StartOnceStartsOnlyWhileTheFlagIsDown) {
    // Both values are globals that outlast a test, so they are set back here for repeated runs to
    // count from zero.
    startedFlag = false;
    starts = 0;
    lib::StartOnce(startedFlag, &Start);
    lib::StartOnce(startedFlag, &Start);
    EXPECT_EQ(starts, 1);
    // Start raised the flag itself; lowering it by hand allows the second start.
    startedFlag = false;
    lib::StartOnce(startedFlag, &Start);
    EXPECT_EQ(starts, 2);
}

}  // namespace
