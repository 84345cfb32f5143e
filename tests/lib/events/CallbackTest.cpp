/*
 * Checks Callback, which binds an operation to an optional receiver: how it is made, called,
 * compared and described. A member operation can be given as a run-time pointer or fixed as a
 * template argument, and both forms must count as the same handler; free functions and lambdas
 * have no receiver. The last tests use real components, because a callback must notice that its
 * receiver was deleted and then do nothing.
 */
#include "lib/events/Callback.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// A plain receiver that is no engine object, so the tests using it need no running engine.
struct Counter {
    int count = 0;
    void Tick() { ++count; }
    void Other() {}
};

// A free function has no receiver to count in, so its calls are counted here. The test that reads
// the count sets it to zero first.
int freeCalls = 0;
void FreeTick() { ++freeCalls; }

// A receiver that belongs to a GameObject, so it can be deleted with it and described by the
// object's name.
class Pinger : public engine::Component {
public:
    int pings = 0;
    void Ping() { ++pings; }
};

using lib::Callback;

TEST(CallbackTest, HelloCallsTheOperationOnItsReceiver) {
    Counter counter;
    const auto tick = Callback<>::Of(&counter, &Counter::Tick, "Tick");
    tick();
    tick();
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(tick.OperationName(), "Tick");
    EXPECT_TRUE(tick.HasReceiver());
}

TEST(CallbackTest, EqualWhenTheSameOperationRunsOnTheSameReceiver) {
    Counter a;
    Counter b;
    const auto aTick = Callback<>::Of(&a, &Counter::Tick, "Tick");
    EXPECT_EQ(aTick, Callback<>::Of(&a, &Counter::Tick, "Tick"));
    EXPECT_NE(aTick, Callback<>::Of(&b, &Counter::Tick, "Tick"));
    // Same receiver and same signature, so only the operation and its name set this one apart.
    EXPECT_NE(aTick, Callback<>::Of(&a, &Counter::Other, "Other"));
    EXPECT_EQ(Callback<>::Of(&FreeTick, "FreeTick"), Callback<>::Of(&FreeTick, "FreeTick"));
    EXPECT_NE(Callback<>::Of(&FreeTick, "FreeTick"), aTick);
}

// Each row: a callback made one way or the other, and whether it is aTick's handler.
struct IdentityCase {
    const char* name;
    // A plain function pointer, which accepts only lambdas without captures. The receivers are
    // therefore passed in, and they are the ones the running test compares against.
    Callback<> (*make)(Counter& a, Counter& b);
    bool sameAsATick;
};

class CallbackIdentityTest : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(CallbackIdentityTest, EitherMemberFormOfTheSameOperationOnTheSameReceiverIsOneHandler) {
    Counter a;
    Counter b;
    const auto aTick = Callback<>::Of<&Counter::Tick>(&a, "Tick");
    const Callback<> other = GetParam().make(a, b);
    EXPECT_EQ(aTick == other, GetParam().sameAsATick);
    // Asked in both directions, because the two sides may be made in different forms and equality
    // must not depend on which stands on the left.
    EXPECT_EQ(other == aTick, GetParam().sameAsATick);
}

// Only the first two rows equal aTick, one in each form. The others change the receiver or the
// operation, or have no receiver at all.
INSTANTIATE_TEST_SUITE_P(
    Forms, CallbackIdentityTest,
    ::testing::Values(
        IdentityCase{"FixedSame", [](Counter& a, Counter&) { return Callback<>::Of<&Counter::Tick>(&a, "Tick"); }, true},
        IdentityCase{"PointerSame", [](Counter& a, Counter&) { return Callback<>::Of(&a, &Counter::Tick, "Tick"); },
                     true},
        IdentityCase{"FixedOtherReceiver",
                     [](Counter&, Counter& b) { return Callback<>::Of<&Counter::Tick>(&b, "Tick"); }, false},
        IdentityCase{"FixedOtherOperation",
                     [](Counter& a, Counter&) { return Callback<>::Of<&Counter::Other>(&a, "Other"); }, false},
        IdentityCase{"PointerOtherOperation",
                     [](Counter& a, Counter&) { return Callback<>::Of(&a, &Counter::Other, "Other"); }, false},
        IdentityCase{"Free", [](Counter&, Counter&) { return Callback<>::Of(&FreeTick, "FreeTick"); }, false}),
    [](const ::testing::TestParamInfo<IdentityCase>& info) { return std::string(info.param.name); });

TEST(CallbackTest, AFixedOperationCallsItsReceiverAndTellsItsName) {
    Counter counter;
    const auto tick = Callback<>::Of<&Counter::Tick>(&counter, "Tick");
    tick();
    tick();
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(tick.OperationName(), "Tick");
    EXPECT_TRUE(tick.HasReceiver());
    // A null receiver gives an empty callback, which tests as false.
    EXPECT_FALSE(Callback<>::Of<&Counter::Tick>(static_cast<Counter*>(nullptr), "Tick"));
}

TEST(CallbackTest, ALambdaEqualsOnlyItsCopies) {
    const auto lambda = Callback<>::Of([] {});
    const auto copy = lambda;
    EXPECT_EQ(lambda, copy);
    // The two lambdas have the same empty body, but a lambda offers no operation or receiver to
    // compare, so only copies of one callback are equal.
    EXPECT_NE(lambda, Callback<>::Of([] {}));
    EXPECT_FALSE(lambda.HasReceiver());
    EXPECT_TRUE(lambda.OperationName().empty());
}

TEST(CallbackTest, EmptyCallbacksAreFalseAndCallNothing) {
    const Callback<int> empty;
    EXPECT_FALSE(empty);
    // Calling an empty callback is allowed and does nothing, whereas an empty std::function would
    // throw.
    empty(3);
    EXPECT_FALSE(Callback<>::Of(static_cast<void (*)()>(nullptr), "none"));
}

TEST(CallbackTest, FreeOperationsHaveNoReceiver) {
    freeCalls = 0;
    const auto tick = Callback<>::Of(&FreeTick, "FreeTick");
    tick();
    EXPECT_EQ(freeCalls, 1);
    EXPECT_FALSE(tick.HasReceiver());
}

class CallbackOnComponentsTest : public wooltest::EngineFixture {};

TEST_F(CallbackOnComponentsTest, AComponentReceiverIsDescribedAndNotCalledOnceDeleted) {
    engine::GameObject* object = engine::GameObject::Create("Bell");
    Pinger* pinger = object->AddComponent<Pinger>();
    const auto ping = Callback<>::Of(pinger, &Pinger::Ping, "Ping");
    ping();
    EXPECT_EQ(pinger->pings, 1);
    EXPECT_NE(ping.ReceiverText().find("Bell"), std::string::npos);
    // Frees the object and its component at once, while ping still refers to them.
    engine::Object::DestroyImmediate(object);
    ping();  // the receiver is gone: nothing happens, and nothing touches freed memory
}

TEST_F(CallbackOnComponentsTest, AFixedOperationOnADeletedComponentIsNotCalled) {
    engine::GameObject* object = engine::GameObject::Create("Bell");
    Pinger* pinger = object->AddComponent<Pinger>();
    const auto ping = Callback<>::Of<&Pinger::Ping>(pinger, "Ping");
    ping();
    EXPECT_EQ(pinger->pings, 1);
    // The two member forms are equal for component receivers too, not just for plain ones.
    EXPECT_EQ(ping, Callback<>::Of(pinger, &Pinger::Ping, "Ping"));
    EXPECT_NE(ping.ReceiverText().find("Bell"), std::string::npos);
    engine::Object::DestroyImmediate(object);
    ping();  // under ASan a call into the freed component would fail the test
}

TEST_F(CallbackOnComponentsTest, AComponentReceiverIsDescribedAsItIsNow) {
    engine::GameObject* object = engine::GameObject::Create("Bell");
    const auto ping = Callback<>::Of(object->AddComponent<Pinger>(), &Pinger::Ping, "Ping");
    object->SetName("Gong");
    // Position 0 means that the text begins with the name. It follows the rename, so it is built
    // from the living object when asked for.
    EXPECT_EQ(ping.ReceiverText().find("Gong ("), 0u) << ping.ReceiverText();
    engine::Object::DestroyImmediate(object);
    // The object can no longer be asked for its name, so the text falls back to the one kept since
    // the callback was made, before the rename to Gong.
    EXPECT_EQ(ping.ReceiverText().find("Bell ("), 0u) << ping.ReceiverText();  // gone: as it was when made
}

}  // namespace
