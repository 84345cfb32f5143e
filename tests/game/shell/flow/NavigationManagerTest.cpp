/*
 * Drives a navigation manager directly, with no touches, and checks after each operation which
 * pages are up, which take touches, whether the input lock is held and which state the manager is
 * in. A test calls an operation on the manager, steps the shell through all or part of a
 * transition, then reads the result. Most operations need the previous transition to have run out,
 * because the player's own ones are ignored while the lock is held. The last part puts the
 * grown-up gate and a recording opener behind the info page's links and compares the addresses
 * that were opened.
 */
#include "game/shell/flow/NavigationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/game/shell/GrownUpReader.h"
#include "tests/game/shell/ShellFixture.h"
#include "engine/native/ChildProcesses.h"
#include "engine/native/DesktopOpener.h"
#include "ui/languagetable/Localization.h"

namespace wooltest {
namespace {

using namespace game;

class NavigationManagerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        MakeShell();
        StartAtTitle();
    }
};

TEST_F(NavigationManagerTest, HelloEveryPageIsActiveInTheFirstFrameAndTheTitleComesUpAlone) {
    EXPECT_EQ(nav->currentPage, EP_TITLE);
    EXPECT_EQ(nav->state, ES_IDLE);
    for (int i = 0; i < kPageCount; ++i) {
        const auto page = static_cast<ePages>(i);
        // The bar is a page of its own that stays active beside the title; only the home button on
        // it is switched off there, so the two are checked separately.
        EXPECT_EQ(Active(page), page == EP_TITLE || page == EP_NAVBAR) << i;
    }
    EXPECT_TRUE(Touchable(EP_TITLE));
    EXPECT_FALSE(buttons[EP_NAVBAR]->gameObject()->activeSelf());  // no home button on the title page
}

TEST_F(NavigationManagerTest, AShowHoldsTheLockForTheTransitionThenHidesTheOldPage) {
    // The new page comes up at once but takes no touches, and the old one is only noted in
    // pageToHide; hiding it, enabling the new page and releasing the lock all wait for the last
    // transition frame.
    nav->ShowPage(EP_CAPTURE);
    EXPECT_TRUE(Active(EP_CAPTURE));
    EXPECT_FALSE(Touchable(EP_CAPTURE));
    EXPECT_TRUE(Locked());
    EXPECT_EQ(nav->state, ES_TRANSITION);
    EXPECT_EQ(nav->pageToHide, EP_TITLE);
    // Stops one frame short of the end: if kTransitionFrames were 10, this would check frames 1 to
    // 9, and the single step after it would be the tenth, on which everything changes over.
    for (int frame = 1; frame < kTransitionFrames; ++frame) {
        StepShell();
        EXPECT_TRUE(Active(EP_TITLE)) << frame;  // both pages are up while they cross-fade
        EXPECT_TRUE(Locked()) << frame;
    }
    StepShell();
    EXPECT_FALSE(Active(EP_TITLE));
    EXPECT_TRUE(Touchable(EP_CAPTURE));
    EXPECT_FALSE(Locked());
    EXPECT_EQ(nav->state, ES_IDLE);
    EXPECT_EQ(nav->pageToHide, EP_UNSET);
    EXPECT_TRUE(buttons[EP_NAVBAR]->gameObject()->activeSelf());  // the home button is back
}

// Unlike a show, a push leaves the page beneath active and only takes its touches away. The pop
// has a state of its own, ES_TRANSITION_POP, and the page beneath gets its touches back only when
// that transition ends.
TEST_F(NavigationManagerTest, PushThenPopReturnsToThePageBeneathWithoutInitialisingItAgain) {
    SettleOn(EP_BARBER);
    nav->PushPage(EP_UNDO_CONFIRM);
    EXPECT_EQ(nav->lastPage, EP_BARBER);
    EXPECT_FALSE(Touchable(EP_BARBER));
    StepShell(kTransitionFrames);
    EXPECT_TRUE(Active(EP_BARBER));
    EXPECT_TRUE(Touchable(EP_UNDO_CONFIRM));
    nav->backAction = true;  // a page initialisation would clear it
    nav->PopPage();
    EXPECT_EQ(nav->currentPage, EP_BARBER);
    EXPECT_EQ(nav->state, ES_TRANSITION_POP);
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(Touchable(EP_BARBER));
    StepShell(kTransitionFrames);
    EXPECT_TRUE(Active(EP_BARBER));
    EXPECT_FALSE(Active(EP_UNDO_CONFIRM));
    EXPECT_TRUE(Touchable(EP_BARBER));
    EXPECT_FALSE(Locked());
    // Still set, so the pop did not initialise the barber page; showing a page with ShowPage
    // clears this flag.
    EXPECT_TRUE(nav->backAction);
}

// Traces the one lastPage slot: pushing the info page stores the title, pushing the popup box
// stores the info page over it, so the pop lands on the info page. The title can no longer be
// reached by popping, yet it is still active beneath.
TEST_F(NavigationManagerTest, ASecondPushOverwritesTheSingleSlotSoThePopReturnsToTheFirstPushedPage) {
    nav->PushPage(EP_INFO);
    nav->PushPage(EP_POPUPBOX);
    StepShell(kTransitionFrames);
    nav->PopPage();
    StepShell(kTransitionFrames);
    EXPECT_EQ(nav->currentPage, EP_INFO);
    EXPECT_TRUE(Active(EP_INFO));
    EXPECT_TRUE(Active(EP_TITLE));  // never hidden by the pushes
    EXPECT_FALSE(Active(EP_POPUPBOX));
}

// Here the page to hide and the page to show are the same one, so hiding the old page at the end
// of the transition would leave nothing up. Checked through the player's operation and through a
// page settled on twice.
TEST_F(NavigationManagerTest, ShowingThePageAlreadyInFrontKeepsItUp) {
    nav->ShowTitlePage();
    StepShell(kTransitionFrames);
    EXPECT_EQ(nav->currentPage, EP_TITLE);
    EXPECT_TRUE(Active(EP_TITLE));
    EXPECT_TRUE(Touchable(EP_TITLE));
    SettleOn(EP_BARBER);
    SettleOn(EP_BARBER);
    EXPECT_TRUE(Active(EP_BARBER));
    EXPECT_FALSE(Active(EP_TITLE));
}

// A second transition started before the first has ended (as the capture page's help push
// does whenever the transition lasts longer than its delay).
TEST_F(NavigationManagerTest, ATransitionCutShortStillHidesThePageItWasToHide) {
    struct Case {
        const char* name;
        std::function<void()> second;
        // The front page must come last in the list, since the touch check below reads the last
        // entry.
        std::vector<ePages> up;  // afterwards, besides the bar
    };
    // In each case the title is waiting to be hidden when the second operation arrives. A push
    // hides nothing itself, so the title must go while the capture page stays beneath the help.
    // Showing the title again turns the page about to be hidden into the front one, so it must
    // survive and the capture page must go instead.
    const Case cases[] = {
        {"a push", [&] { nav->PushPage(EP_HELP); }, {EP_CAPTURE, EP_HELP}},
        {"a show", [&] { nav->ShowPage(EP_BARBER); }, {EP_BARBER}},
        {"a show back", [&] { nav->ShowPage(EP_TITLE); }, {EP_TITLE}},
        {"a show of itself", [&] { nav->ShowPage(EP_CAPTURE); }, {EP_CAPTURE}},
    };
    for (const Case& c : cases) {
        StartAtTitle();
        nav->ShowPage(EP_CAPTURE);
        StepShell(2);
        c.second();
        StepShell(kTransitionFrames);
        // Starts at 1 to leave out the bar, which stays up in every case and is not in the lists.
        for (int i = 1; i < kPageCount; ++i) {
            const auto page = static_cast<ePages>(i);
            const bool up = std::find(c.up.begin(), c.up.end(), page) != c.up.end();
            EXPECT_EQ(Active(page), up) << c.name << ", page " << i;
        }
        EXPECT_TRUE(Touchable(c.up.back())) << c.name;
        EXPECT_FALSE(Locked()) << c.name;
    }
}

// With nothing up beneath (the help shown straight from the title, the one slot taken by a
// later push over the page, or a pop with no push before it) a pop never leaves the player
// before an empty screen.
TEST_F(NavigationManagerTest, APopWithNothingBeneathNeverLeavesAnEmptyScreen) {
    // Lets a whole transition pass after the operation; without that the next one would find the
    // input locked and do nothing.
    const auto settle = [&](const std::function<void()>& operation) {
        operation();
        StepShell(kTransitionFrames);
    };
    struct Case {
        const char* name;
        std::function<void()> open;  // from the title, each step settled
        std::function<void()> close;
        ePages front;
    };
    // The slot is of no use in these cases. After the info page's push and pop it may still name
    // the title, and after the home confirmation it names the help page itself, so following it
    // would go back too far or nowhere. Closing the help must land on the capture page each time,
    // and a pop that no push preceded falls back to the title.
    const Case cases[] = {
        {"help from the title", [&] { settle([&] { nav->StartGame(); }); }, [&] { nav->PopHelpPage(); }, EP_CAPTURE},
        {"help after a push and pop",
         [&] {
             settle([&] { nav->ShowInfoPage(); });
             settle([&] { nav->PopInfoPage(); });
             settle([&] { nav->StartGame(); });
         },
         [&] { nav->PopHelpPage(); }, EP_CAPTURE},
        {"help after the home confirmation over it",
         [&] {
             settle([&] { nav->StartGame(); });
             settle([&] { nav->ShowHomeConfirm(); });
             settle([&] { nav->CancelHomeConfirm(); });
         },
         [&] { nav->PopHelpPage(); }, EP_CAPTURE},
        {"a pop with no push", [&] { settle([&] { nav->ShowBarber(); }); }, [&] { nav->PopPage(); }, EP_TITLE},
    };
    for (const Case& c : cases) {
        StartAtTitle();
        c.open();
        settle(c.close);
        EXPECT_EQ(nav->currentPage, c.front) << c.name;
        EXPECT_TRUE(Active(c.front)) << c.name;
        EXPECT_TRUE(Touchable(c.front)) << c.name;
        EXPECT_FALSE(Active(EP_HELP)) << c.name;
        EXPECT_FALSE(Active(EP_HOME_CONFIRM)) << c.name;
        EXPECT_FALSE(Active(EP_BARBER)) << c.name;
        EXPECT_TRUE(Active(EP_NAVBAR)) << c.name;
        EXPECT_EQ(buttons[EP_NAVBAR]->gameObject()->activeSelf(), c.front != EP_TITLE) << c.name << ": the home button";
        EXPECT_FALSE(Locked()) << c.name;
    }
}

TEST_F(NavigationManagerTest, PlayerOperationsDoNothingWhileTheInputIsLocked) {
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"ShowTitlePage", [&] { nav->ShowTitlePage(); }},
        {"StartGame", [&] { nav->StartGame(); }},
        {"ShowCapturePage", [&] { nav->ShowCapturePage(); }},
        {"ShowBarber", [&] { nav->ShowBarber(); }},
        {"BackToBarber", [&] { nav->BackToBarber(); }},
        {"ShowGallerySingle", [&] { nav->ShowGallerySingle(); }},
        {"ShowInfoPage", [&] { nav->ShowInfoPage(); }},
        {"PopInfoPage", [&] { nav->PopInfoPage(); }},
        {"PopHelpPage", [&] { nav->PopHelpPage(); }},
        {"PopFacebookPage", [&] { nav->PopFacebookPage(); }},
        {"ShowHomeConfirm", [&] { nav->ShowHomeConfirm(); }},
        {"CancelHomeConfirm", [&] { nav->CancelHomeConfirm(); }},
        {"GotoHome", [&] { nav->GotoHome(); }},
        {"ShowUndoConfirm", [&] { nav->ShowUndoConfirm(); }},
        {"CancelUndoConfirm", [&] { nav->CancelUndoConfirm(); }},
        {"PushPopupBox", [&] { nav->PushPopupBox("Title", "Body"); }},
        {"PopPopupBox", [&] { nav->PopPopupBox(); }},
    };
    for (const auto& [name, operation] : operations) {
        // ShowPage itself does not heed the lock; the operations listed above do. That lets the
        // test start a transition and then try each of them inside it.
        nav->ShowPage(EP_BARBER);  // a transition is running
        StepShell();
        // Taken after one frame, so that an operation which restarted the transition would show up
        // as a changed time even if the page and state came out the same.
        const float stateTime = nav->stateTime;
        const ePages lastPage = nav->lastPage;
        operation();
        EXPECT_EQ(nav->currentPage, EP_BARBER) << name;
        EXPECT_EQ(nav->lastPage, lastPage) << name;
        EXPECT_EQ(nav->state, ES_TRANSITION) << name;
        EXPECT_EQ(nav->stateTime, stateTime) << name;
        EXPECT_FALSE(nav->backAction) << name;
        // The home confirmation and the popup box take the bar down when they do run, so a bar
        // still up shows that they were refused.
        EXPECT_TRUE(Active(EP_NAVBAR)) << name;
        EXPECT_EQ(nav->popupBoxTitle->text, "") << name;
        StepShell(kTransitionFrames);
        SettleOn(EP_TITLE);
    }
}

// The confirmation vanishes without a fade, and the transition to the title then hides the barber
// page it lay over. Were the confirmation taken as the page to hide, the barber page would stay up
// behind the title.
TEST_F(NavigationManagerTest, GoingHomeFromTheConfirmationOverTheBarberPage) {
    SettleOn(EP_BARBER);
    nav->ShowHomeConfirm();
    StepShell(kTransitionFrames);
    EXPECT_FALSE(Active(EP_NAVBAR));
    nav->GotoHome();
    EXPECT_FALSE(Active(EP_HOME_CONFIRM));  // at once
    EXPECT_EQ(nav->currentPage, EP_TITLE);
    EXPECT_TRUE(Active(EP_TITLE));
    EXPECT_TRUE(Active(EP_BARBER));  // until the title's transition ends
    EXPECT_TRUE(Active(EP_NAVBAR));
    EXPECT_FALSE(buttons[EP_NAVBAR]->gameObject()->activeSelf());
    StepShell(kTransitionFrames);
    EXPECT_FALSE(Active(EP_BARBER));
    EXPECT_FALSE(Locked());
}

TEST_F(NavigationManagerTest, BackToBarberHandsItsFlagToTheNextPageInitialisationWhichClearsIt) {
    nav->BackToBarber();
    EXPECT_EQ(nav->currentPage, EP_BARBER);
    EXPECT_FALSE(nav->backAction);  // consumed by the barber page's initialisation
    StepShell(kTransitionFrames);
    // Raised by hand this time, to show that the capture page's initialisation clears the flag as
    // well as the barber page's.
    nav->backAction = true;
    nav->ShowPage(EP_CAPTURE);
    EXPECT_FALSE(nav->backAction);
}

// The push took the title's touches away, and it is the end of a transition that gives them back.
// An instant pop starts no transition, so the title stays untouchable; the second wait shows that
// this is not merely delayed.
TEST_F(NavigationManagerTest, AnInstantPopLeavesTheStateAndThePageBeneathUntouchable) {
    nav->ShowInfoPage();
    StepShell(kTransitionFrames);
    nav->PopPageInstant();
    EXPECT_EQ(nav->currentPage, EP_TITLE);
    EXPECT_FALSE(Active(EP_INFO));
    EXPECT_EQ(nav->state, ES_IDLE);
    EXPECT_FALSE(Touchable(EP_TITLE));
    StepShell(kTransitionFrames);
    EXPECT_FALSE(Touchable(EP_TITLE));
}

// The reverse tween is aimed at the settled page and must keep that target when the confirmation
// is pushed, or the confirmation would be faded instead of the page below it.
TEST_F(NavigationManagerTest, TheHomeConfirmationFadesOutThePageItLiesOver) {
    SettleOn(EP_BARBER);
    EXPECT_EQ(reverseTween->tweenTarget.Get(), pages[EP_BARBER]->gameObject());
    EXPECT_EQ(forwardTween->tweenTarget.Get(), nullptr);  // only the reverse tweens follow the page
    nav->ShowHomeConfirm();
    StepShell(kTransitionFrames);
    EXPECT_EQ(reverseTween->tweenTarget.Get(), pages[EP_BARBER]->gameObject());  // not the confirmation
}

TEST_F(NavigationManagerTest, ThePopupBoxShowsItsTextsOverThePageAndClosesBackToIt) {
    nav->PushPopupBox("No camera", "Ask a grown-up");
    EXPECT_EQ(nav->popupBoxTitle->text, "No camera");
    EXPECT_EQ(nav->popupBoxBody->text, "Ask a grown-up");
    EXPECT_FALSE(Active(EP_NAVBAR));
    StepShell(kTransitionFrames);
    nav->PopPopupBox();
    StepShell(kTransitionFrames);
    EXPECT_EQ(nav->currentPage, EP_TITLE);
    EXPECT_TRUE(Active(EP_NAVBAR));
    EXPECT_FALSE(Active(EP_POPUPBOX));
}

// The first close comes after the transition has ended, so it is the pending fade, not the lock,
// that refuses it. One transition's frames fall short of the one-second delay; a second run of
// them plus one frame passes it, and the same call then closes the page.
TEST_F(NavigationManagerTest, TheInfoPageWaitsForItsFadeBeforeClosing) {
    auto* fade = pages[EP_INFO]->GetComponent<ui::TweenAlpha>();
    fade->delay = 1.0f;
    nav->ShowInfoPage();
    nav->TweenPage(EP_INFO, true);  // its start is scheduled a second away
    StepShell(kTransitionFrames);
    nav->PopInfoPage();
    EXPECT_EQ(nav->currentPage, EP_INFO);
    StepShell(kTransitionFrames + 1);  // past the scheduled start
    nav->PopInfoPage();
    EXPECT_EQ(nav->currentPage, EP_TITLE);
}

// A stand-in for the desktop's opener that writes each address it is given on a line, and
// the grown-up gate (without its card) that every link waits behind.
class InfoLinksTest : public NavigationManagerTest {
protected:
    void SetUp() override {
        NavigationManagerTest::SetUp();
        gate = engine::GameObject::Create("GrownUpGate")->AddComponent<GrownUpGate>();
        record_ = dir_.path() + "/opened";
        const std::string program = dir_.path() + "/opener";
        // The stream is a temporary that closes at the end of this statement, so the script is
        // complete before it is made executable. It appends one line for each argument, so several
        // openers can share the record.
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << record_ << "'\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        engine::DesktopOpener::SetProgram(program);
    }
    // The openers are separate processes that may write late, so the record is read only once none
    // is running. If nothing was opened there is no file, and the result is empty. Expected lists
    // must be given in sorted order.
    std::vector<std::string> Opened() {
        auto* children = engine().GetModule<engine::ChildProcesses>();
        EXPECT_TRUE(StepUntil([children] { return children->running() == 0; })) << "an opener is still running";
        std::ifstream in(record_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        std::sort(lines.begin(), lines.end());  // the openers run side by side
        return lines;
    }
    TempDir dir_;
    std::string record_;
    GrownUpGate* gate = nullptr;
};

TEST_F(InfoLinksTest, EachLinkOpensTheAddressTheTableGivesInTheLanguageInForceOnceAGrownUpPasses) {
    // Only the first row has a French address; the other three leave that column empty and are
    // expected to fall back to the English one.
    ui::Localization::Load(
        "KEY,English,French\n"
        "#Info_PellworthURL,https://a.example/en,https://a.example/fr\n"
        "#Info_BrightreelURL,https://b.example/,\n"
        "#Info_WatchTrailerURL,https://c.example/trailer,\n"
        "#Info_VisitTobbleSiteURL,https://d.example/,\n",
        "test");
    ui::Localization::SetLanguage("French");
    const std::vector<std::function<void()>> links = {[this] { nav->VisitPellworth(); }, [this] { nav->VisitBrightreel(); },
                                                      [this] { nav->WatchTrailer(); },
                                                      [this] { nav->VisitTobbleWebsite(); }};
    for (const auto& visit : links) {
        visit();
        EXPECT_TRUE(gate->IsOpen());
        PassGate(*gate);
    }
    nav->ShowHomeConfirm();  // the links ignore the lock: the push holds it now
    nav->VisitPellworth();
    PassGate(*gate);
    nav->WatchTrailer();
    gate->Close();  // refused: nothing opens
    // Five addresses from six requests: four from the loop and a second Pellworth made under the
    // lock. The trailer appears once because its second request ended with the gate closed.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://a.example/fr", "https://a.example/fr",
                                                  "https://b.example/", "https://c.example/trailer",
                                                  "https://d.example/"}));
}

}  // namespace
}  // namespace wooltest
