/*
 * Pins down the event bus: who hears a send and in what order, what happens when handlers change
 * the list or send again in the middle of a send, and what each way of clearing leaves behind.
 * Listeners write into one journal owned by the fixture, so a single comparison checks the calls,
 * their order and their payloads. The bus recognises a handler by its receiver and method, which
 * lets tests build an equal action afresh when they want to forget one. Reports are read back from
 * the developer panel's log.
 */
#include "lib/events/Events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "lib/events/EventsComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::Action;
using lib::Events;
using lib::PayloadAction;

constexpr std::string_view kType = "test_event";

// Listeners that write what they were called with into one shared journal.
struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    void Plain() { journal->push_back(name); }
    void Payload(const std::any& payload) {
        // An empty payload is written as "name()". Any type other than int would make any_cast
        // throw, so tests may send only ints to this handler.
        journal->push_back(name + "(" + (payload.has_value() ? std::to_string(std::any_cast<int>(payload)) : "") + ")");
    }
    // Binds the address of this Listener, so it must neither move nor go out of use while
    // registered. Each call builds a new action that compares equal to the earlier ones.
    Action plain() { return Action::Of(this, &Listener::Plain, "Plain"); }
    PayloadAction payload() { return PayloadAction::Of(this, &Listener::Payload, "Payload"); }
};

class EventsTest : public wooltest::EngineFixture {
protected:
    Listener Make(std::string name) { return Listener{&journal, std::move(name)}; }
    std::string Log() { return lib::DevPanel::component()->messages; }
    std::vector<std::string> journal;
};

TEST_F(EventsTest, HelloAListenerHearsWhatIsSent) {
    Listener hello = Make("hello");
    Events::Listen(kType, hello.plain(), false);
    Events::Send(kType);
    Events::Send("another_event");
    EXPECT_EQ(journal, std::vector<std::string>{"hello"});
}

TEST_F(EventsTest, ListeningTwiceWithAPlainHandlerKeepsOneAtTheEndWithTheSecondFlag) {
    Listener a = Make("a");
    Listener b = Make("b");
    Events::Listen(kType, a.plain(), false);
    Events::Listen(kType, b.plain(), false);
    // Replaces the first registration of a instead of adding one: the entry moves behind b and
    // takes the new flag.
    Events::Listen(kType, a.plain(), true);
    Events::Send(kType);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));
    Events::ForgetAll();  // a now carries autoCleanup
    journal.clear();
    Events::Send(kType);
    EXPECT_EQ(journal, std::vector<std::string>{"b"});
}

TEST_F(EventsTest, ListeningTwiceWithAPayloadHandlerCallsItTwiceAndOneForgetRemovesBoth) {
    Listener a = Make("a");
    Events::Listen(kType, a.payload(), false);
    // Payload handlers are not merged like plain ones, so this adds a second entry and a single
    // send calls it twice.
    Events::Listen(kType, a.payload(), false);
    Events::Send(kType, 7);
    EXPECT_EQ(journal, (std::vector<std::string>{"a(7)", "a(7)"}));
    Events::Forget(kType, a.payload());
    journal.clear();
    Events::Send(kType, 7);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventsTest, AHandlerListenedWithTheOperationFixedIsForgottenThroughEitherForm) {
    Listener a = Make("a");
    // Here the method is a template argument, while plain() passes it as a pointer. Both forms
    // must compare equal, or a would be called twice and the Forget below would leave one entry
    // behind.
    Events::Listen(kType, Action::Of<&Listener::Plain>(&a, "Plain"), false);
    Events::Listen(kType, a.plain(), false);  // the same handler: still one registration
    Events::Send(kType);
    EXPECT_EQ(journal, std::vector<std::string>{"a"});
    Events::Forget(kType, a.plain());
    journal.clear();
    Events::Send(kType);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventsTest, AHandlerForgottenDuringASendIsStillCalledByThatSendOnly) {
    Listener later = Make("later");
    struct Forgetter {
        Listener* victim;
        void Run() { Events::Forget(kType, victim->plain()); }
    } forgetter{&later};
    // Registered first so that it runs before its victim. The victim is still called, because a
    // send works through the listeners as they stood when it began.
    Events::Listen(kType, Action::Of(&forgetter, &Forgetter::Run, "Run"), false);
    Events::Listen(kType, later.plain(), false);
    Events::Send(kType);
    EXPECT_EQ(journal, std::vector<std::string>{"later"});
    // The forgetter runs again and forgets a handler that is already gone, which must do no harm.
    Events::Send(kType);
    EXPECT_EQ(journal, std::vector<std::string>{"later"});
}

TEST_F(EventsTest, AHandlerAddedDuringASendWaitsForTheNextSend) {
    Listener late = Make("late");
    struct Adder {
        Listener* newcomer;
        void Run() { Events::Listen(kType, newcomer->plain(), false); }
    } adder{&late};
    Events::Listen(kType, Action::Of(&adder, &Adder::Run, "Run"), false);
    Events::Send(kType);
    EXPECT_TRUE(journal.empty());
    // By now the newcomer is registered and gets called. The adder registers it once more during
    // this send, yet it is heard only once.
    Events::Send(kType);
    EXPECT_EQ(journal, std::vector<std::string>{"late"});
}

TEST_F(EventsTest, AHandlerMaySendTheSameTypeAgain) {
    int depth = 0;
    const Action nested = Action::Of([&depth] {
        // The limit ends the recursion: the calls at depth 1 and 2 send again, and the one at
        // depth 3 does not.
        if (++depth < 3) Events::Send(kType);
    });
    Events::Listen(kType, nested, false);
    Events::Send(kType);
    EXPECT_EQ(depth, 3);
}

TEST_F(EventsTest, ForgetAllKeepsRegistrationsWithoutAutoCleanupAndForceForgetAllDropsThem) {
    Listener scene = Make("scene");
    Listener service = Make("service");
    Events::Listen(kType, scene.plain(), true);
    Events::Listen(kType, service.plain(), false);
    Events::ForgetAll();
    Events::Send(kType);
    EXPECT_EQ(journal, std::vector<std::string>{"service"});
    // Ignores the autoCleanup flag, so it also removes the registration that ForgetAll has just
    // spared.
    Events::ForceForgetAll(kType);
    journal.clear();
    Events::Send(kType);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventsTest, ForceForgetAllStartsAfreshWithOnlyTheBusOwnRegistration) {
    Listener a = Make("a");
    Events::Listen(kType, a.plain(), false);
    Events::Listen(Events::EVENT_UPDATE, a.plain(), false);
    Events::ForceForgetAll();
    // Runs a frame, in which a surviving update listener would have been called and have written
    // to the journal.
    Step();
    Events::Send(kType);
    EXPECT_TRUE(journal.empty());
    Events::Report(false);
    // The bus puts its own scene-change handler back after dropping everything, so the count is
    // one and not zero.
    EXPECT_EQ(Log(), "0000 1 active listeners:\n0001   1x events_scene_changed\n");
}

TEST_F(EventsTest, TheFirstReportOfTheBusCountsItsOwnSceneChangeHandler) {
    Events::Report(false);
    EXPECT_EQ(Log(), "0000 1 active listeners:\n0001   1x events_scene_changed\n");
}

TEST_F(EventsTest, TheVerboseReportDescribesEachHandler) {
    lib::DevPanel::Init();  // its own scene-change handler joins the report
    Listener a = Make("a");
    // One registration holding both a plain and a payload handler. It counts once in the report
    // although it fills two lines.
    Events::Listen(kType, a.plain(), a.payload(), true);
    Events::Listen(kType, Action::Of([] {}), false);
    Events::Listen("forgotten", a.plain(), false);
    // Leaves a type with no listeners, which the report must neither count nor list.
    Events::Forget("forgotten", a.plain());
    lib::DevPanel::component()->messages.clear();
    Events::Report(true);
    // The text for a type can differ between compilers, so the expected lines are built with the
    // bus's own function.
    const std::string receiver = lib::detail::DescribeType(typeid(Listener));
    // The total of 4 is two scene-change handlers and two registrations for the test event. The
    // lambda has neither receiver nor name, so nothing follows the dot on its line.
    EXPECT_EQ(Log(),
              "0000 4 active listeners:\n"
              "0001   2x events_scene_changed\n"
              "0002       (static/anonymous).EventsOnSceneChanged() \n"
              "0003       (static/anonymous).DevPanelOnSceneChanged() \n"
              "0004   2x test_event\n"
              "0005       (" + receiver + ").Plain()  [autoCleanup]\n"
              "0006       (" + receiver + ").Plain()  [autoCleanup](" + receiver + ").Payload(object)  [autoCleanup]\n"
              "0007       (static/anonymous).\n");
}

TEST_F(EventsTest, APayloadSentToAPlainHandlerIsDropped) {
    Listener a = Make("a");
    Events::Listen(kType, a.plain(), false);
    Events::Send(kType, 5);
    EXPECT_EQ(journal, std::vector<std::string>{"a"});
}

TEST_F(EventsTest, ForgettingOrSendingUnknownTypesDoesNothing) {
    Listener a = Make("a");
    Events::Forget("never_heard_of", a.plain());
    Events::ForgetAll("never_heard_of");
    Events::ForceForgetAll("never_heard_of");
    Events::Send("never_heard_of", 1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventsTest, TheRuntimeObjectIsFoundAgainAfterASceneChange) {
    engine::GameObject* runtime = Events::runtime();
    ASSERT_NE(runtime, nullptr);
    EXPECT_EQ(runtime->name(), "EventsRuntime");
    EXPECT_TRUE(runtime->survivesSceneLoad());
    // Goes through the bus's own scene-change handler, which must find the existing object again
    // and not create another.
    Events::Send(Events::EVENT_SCENE_CHANGED);
    EXPECT_EQ(Events::runtime(), runtime);
    EXPECT_EQ(Events::component(), runtime->GetComponent<lib::EventsComponent>());
}

}  // namespace
