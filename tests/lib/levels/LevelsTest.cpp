/*
 * Checks the level registry: registration, progress, unlocking, saving, totals and the report.
 * Levels live in memory and are mirrored in PlayerPrefs under keys made of Levels_, the level's id
 * and the field's name, so a test can change one side and read the other. Init has to come before
 * Register, and registering reads a stored record or writes a fresh one. Restart followed by a new
 * registration shows what was kept in the store. The fixture counts progress events to show how
 * often something was saved.
 */
#include "lib/levels/Levels.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <limits>
#include <string>
#include <vector>

#include "engine/application/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefStore.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "lib/events/Events.h"
#include "tests/lib/DevLog.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::PlayerPrefs;
using lib::Level;
using lib::Levels;

class LevelsTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        lib::Events::Listen(Levels::EVENT_PROGRESS_CHANGED, lib::Action::Of([this] { ++progressEvents; }), false);
    }
    void RegisterABC() {
        // The number is the format version: a full save stores it as Levels_Version and the report
        // prints it as v3. Registration order sets the level numbers and what Next and Prev
        // answer.
        Levels::Init(3);
        for (const char* id : {"a", "b", "c"}) Levels::Register(id);
    }
    // Takes the lines away as it returns them, so a bare call drops earlier lines before the part
    // under test.
    std::vector<std::string> LogLines() { return wooltest::TakeDevLogLines(); }
    int progressEvents = 0;
};

TEST_F(LevelsTest, HelloTheFirstLevelIsUnlockedAndEachRegistrationIsStored) {
    RegisterABC();
    EXPECT_FALSE(Levels::Find("a")->locked());
    EXPECT_TRUE(Levels::Find("b")->locked());
    EXPECT_TRUE(Levels::Find("c")->locked());
    EXPECT_EQ(progressEvents, 3);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("Levels_alocked", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Levels_blocked", -1), 1);
    for (const char* suffix : {"locked", "completed", "score", "time", "stars"}) {
        EXPECT_TRUE(PlayerPrefs::HasKey(std::string("Levels_c") + suffix)) << suffix;
    }
    // No title was given, so it is built from the level's number and id.
    EXPECT_EQ(Levels::Find("c")->title, "3: c");
    EXPECT_EQ(Levels::Next("a"), Levels::Find("b"));
    EXPECT_EQ(Levels::Prev("a"), nullptr);
    EXPECT_EQ(Levels::Next("c"), nullptr);
    EXPECT_EQ(Levels::Next("nowhere"), nullptr);
    EXPECT_TRUE(Levels::Find("c")->isFinalLevel());
}

TEST_F(LevelsTest, ProgressOnlyImprovesAndSurvivesARestart) {
    RegisterABC();
    Level& a = *Levels::Find("a");
    struct Case {
        int score;
        float time;
        int stars;
    };
    // The second case is worse in each field, a longer time included, so the values of the first
    // have to remain.
    for (const Case c : {Case{50, 12.5f, 2}, Case{30, 20.0f, 1}}) {
        a.SetScore(c.score);
        a.SetTime(c.time);
        a.SetStars(c.stars);
    }
    a.SetLocked(true);
    EXPECT_EQ(a.score(), 50);
    EXPECT_FLOAT_EQ(a.time(), 12.5f);
    EXPECT_EQ(a.stars(), 2);
    EXPECT_FALSE(a.locked());
    a.SetCompleted(true);
    a.SetCompleted(false);
    EXPECT_TRUE(a.completed());
    EXPECT_FALSE(Levels::Find("b")->locked());  // at once, before any save
    Levels::SaveToStorebox();
    EXPECT_EQ(PlayerPrefs::GetInt("Levels_Version", -1), 3);
    EXPECT_EQ(progressEvents, 4);  // three registrations and one full save

    Restart();
    RegisterABC();
    const Level& again = *Levels::Find("a");
    EXPECT_TRUE(again.completed());
    EXPECT_EQ(again.score(), 50);
    EXPECT_FLOAT_EQ(again.time(), 12.5f);
    // Values read back from the store do not count as changes.
    EXPECT_FALSE(again.dirty());
    EXPECT_FALSE(Levels::Find("b")->locked());
}

TEST_F(LevelsTest, SavingACompletedLevelAloneKeepsTheUnlockItEarnedAcrossARestart) {
    RegisterABC();
    Level& a = *Levels::Find("a");
    a.SetCompleted(true);
    // Completing a unlocked b in memory. Saving a alone has to write b's new lock state as well,
    // or b would be locked again after the restart; both go out with one event.
    a.SaveToStorebox();
    EXPECT_EQ(progressEvents, 4);  // three registrations and the one save
    EXPECT_FALSE(Levels::Find("b")->dirty());
    a.SaveToStorebox();  // nothing changed since: nothing written, nothing sent
    EXPECT_EQ(progressEvents, 4);

    Restart();
    RegisterABC();
    EXPECT_TRUE(Levels::Find("a")->completed());
    EXPECT_FALSE(Levels::Find("b")->locked());
    EXPECT_TRUE(Levels::Find("c")->locked());  // only a full save unlocks further ahead
}

TEST_F(LevelsTest, RegisteringAgainOnAFullStoreWritesNothing) {
    RegisterABC();
    Restart();
    // Counts in a variable of its own, starting at 0 after the restart, because the first
    // registrations already raised progressEvents.
    int events = 0;
    lib::Events::Listen(Levels::EVENT_PROGRESS_CHANGED, lib::Action::Of([&events] { ++events; }), false);
    RegisterABC();
    EXPECT_EQ(events, 0);
    for (const auto& level : Levels::all()) EXPECT_FALSE(level->dirty()) << level->id;
}

TEST_F(LevelsTest, AFullSaveUnlocksAheadOfCompletedLevels) {
    struct Case {
        int defaultAhead;
        int ownAhead;  // of level a
        std::vector<bool> locked;
    };
    // An own value of -1 falls back on the default, while 0 is a value in its own right: in the
    // last case the default of 5 is ignored, and b is open merely because completing a opens the
    // next level. In the second case 2 opens b and c and leaves d locked.
    const std::vector<Case> cases = {
        {1, -1, {false, false, true, true}},
        {2, -1, {false, false, false, true}},
        {1, 3, {false, false, false, false}},
        {5, 0, {false, false, true, true}},  // completing still unlocks the next at once
    };
    for (const Case& c : cases) {
        // Memory and store are both emptied, otherwise unlocks from the previous case would be
        // read back at registration.
        Levels::Reset();
        PlayerPrefs::DeleteAll();
        Levels::Init(1);
        for (const char* id : {"a", "b", "c", "d"}) Levels::Register(id);
        Levels::defaultUnlockAhead = c.defaultAhead;
        Levels::Find("a")->unlockAhead = c.ownAhead;
        Levels::Find("a")->SetCompleted(true);
        Levels::SaveToStorebox();
        std::vector<bool> locked;
        for (const auto& level : Levels::all()) locked.push_back(level->locked());
        EXPECT_EQ(locked, c.locked) << c.defaultAhead << " " << c.ownAhead;
    }
    // Goes on from the last case, where a and b are open. Completing d adds d itself, which makes
    // three unlocked, and c stays locked.
    Levels::Find("d")->SetCompleted(true);  // the final level unlocks itself and nothing further
    Levels::SaveToStorebox();
    EXPECT_TRUE(Levels::Find("c")->locked());
    EXPECT_EQ(Levels::TotalUnlocked(), 3);
}

TEST_F(LevelsTest, TheNextLevelToPlayIsTheFirstOpenOneElseTheFewestStars) {
    EXPECT_EQ(Levels::FindNextToProgress(), nullptr);
    RegisterABC();
    EXPECT_EQ(Levels::FindNextToProgress()->id, "a");
    Levels::Find("a")->SetCompleted(true);
    EXPECT_EQ(Levels::FindNextToProgress()->id, "b");
    // With nothing left open the choice falls on the fewest stars: a has 3, b and c have 1 each.
    const std::vector<std::pair<const char*, int>> stars = {{"a", 3}, {"b", 1}, {"c", 1}};
    for (const auto& [id, count] : stars) {
        Levels::Find(id)->SetCompleted(true);
        Levels::Find(id)->SetStars(count);
    }
    EXPECT_EQ(Levels::FindNextToProgress()->id, "b");  // the earlier of the tie
    EXPECT_TRUE(Levels::AllLevelsComplete());
}

TEST_F(LevelsTest, BeforeInitEverythingIsRefusedWithItsLine) {
    EXPECT_EQ(Levels::Register("a"), nullptr);
    Levels::SaveToStorebox();
    Levels::UnlockAll();
    Levels::Report();
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              "Levels: Trying to register 'a' before initialising system",
                              "Levels: Trying to save to storebox before initialising system",
                              "Levels: Trying to unlock all levels before initialising system",
                              "Levels report: System not initialised"}));
    EXPECT_EQ(Levels::TotalLevels(), 0);
    EXPECT_FALSE(Levels::AllLevelsComplete());
    EXPECT_EQ(Levels::Find("a"), nullptr);
    Levels::Init(1);
    // With no levels registered the answer is true after Init, though it was false before it.
    EXPECT_TRUE(Levels::AllLevelsComplete());
    Levels::Register("a", "First");
    // A duplicate id is refused with nullptr, and the first level keeps its title.
    EXPECT_EQ(Levels::Register("a"), nullptr);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Levels: ID a already exists"});
    EXPECT_EQ(Levels::Find("a")->title, "First");
    EXPECT_EQ(Levels::TotalLevels(), 1);
}

TEST_F(LevelsTest, TheReportIsATableWithTotals) {
    Levels::Init(2);
    Levels::Register("forest");
    Levels::Register("sea");
    Level& forest = *Levels::Find("forest");
    forest.SetScore(42);
    forest.SetStars(3);
    forest.SetTime(12.5f);
    forest.SetCompleted(true);
    LogLines();
    Levels::Report();
    // The ID column is as wide as the longest id, here the six letters of forest. Completing
    // forest also unlocked sea, so two of two are unlocked, and the unset time of sea adds nothing
    // to the total.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              "Levels format v2",
                              "NUM | ID     | L C | Score | Stars | Time",
                              "  1 | forest |   C | 00042 | ***   |   12.50sec",
                              "  2 | sea    |     | 00000 |       |    not set",
                              "Unlocked:    2/2",
                              "Completed:   1/2",
                              "Total score: 42",
                              "Total stars: 3",
                              "Total time:  12.5sec"}));
}

TEST_F(LevelsTest, MetadataChainsAndAnswersTheDefaultWhenAbsent) {
    Levels::Init(1);
    Level& level = *Levels::Register("a");
    level.SetMeta("boss", std::string("owl")).SetMeta("waves", 3).SetMeta("speed", 1.5f).SetMeta("secret", true);
    EXPECT_EQ(level.GetMeta<std::string>("boss"), "owl");
    EXPECT_EQ(level.GetMeta<int>("waves"), 3);
    EXPECT_FLOAT_EQ(level.GetMeta<float>("speed"), 1.5f);
    EXPECT_TRUE(level.GetMeta<bool>("secret"));
    EXPECT_EQ(level.GetMeta<int>("absent"), 0);
    EXPECT_EQ(level.GetMeta<int>("boss"), 0);  // another type reads as the default
}

TEST_F(LevelsTest, ADamagedStoredRecordReadsAsAbsentWithOneLine) {
    struct Case {
        const char* key;
        engine::PrefStore::Value value;
    };
    const std::vector<Case> cases = {
        {"Levels_bcompleted", 7},
        {"Levels_bscore", std::string("lots")},
        {"Levels_btime", std::numeric_limits<float>::quiet_NaN()},
        {"Levels_bstars", -2},
        {"Levels_bstars", Level::kMaxStars + 1},
        {"Levels_bstars", std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        Levels::Reset();
        PlayerPrefs::DeleteAll();
        // A readable lock state and score go in first, then one bad field. As b still comes out
        // locked with score 0, a single bad field discards the whole record, not just itself.
        PlayerPrefs::SetInt("Levels_blocked", 0);
        PlayerPrefs::SetInt("Levels_bscore", 99);
        // Goes to the store directly with a Value, which can hold an int, a float or a string, so
        // a field can be given the wrong type.
        engine().prefs().Set(c.key, c.value);
        LogLines();
        RegisterABC();
        const Level& b = *Levels::Find("b");
        EXPECT_TRUE(b.locked()) << c.key;
        EXPECT_EQ(b.score(), 0) << c.key;
        EXPECT_FALSE(b.completed()) << c.key;
        EXPECT_EQ(LogLines(), std::vector<std::string>{"Levels: Damaged record of 'b' in the store, read as absent"});
        EXPECT_EQ(PlayerPrefs::GetInt("Levels_bscore", -1), 0) << "rewritten whole";
    }
}

// Stars are held at the most a level keeps, and totals of the largest scores and stars stay
// at the largest int where their sum would overflow.
TEST_F(LevelsTest, StarsAreBoundedAndTotalsDoNotOverflow) {
    RegisterABC();
    for (const char* id : {"a", "b", "c"}) {
        Level& level = *Levels::Find(id);
        level.SetStars(std::numeric_limits<int>::max());
        level.SetScore(std::numeric_limits<int>::max());
        EXPECT_EQ(level.stars(), Level::kMaxStars) << id;
    }
    EXPECT_EQ(Levels::TotalStars(), 3 * Level::kMaxStars);
    EXPECT_EQ(Levels::TotalScore(), std::numeric_limits<int>::max());
}

TEST_F(LevelsTest, TheDeveloperPanelReportsLevelsAndItsCheatUnlocksThemAll) {
    using Panel = lib::DevPanelComponent;
    Panel& panel = *lib::DevPanel::component();
    const auto labels = [&panel] {
        std::vector<std::string> names;
        for (const Panel::Button& button : panel.PageButtons()) names.push_back(button.label);
        return names;
    };
    const auto press = [&panel](const std::string& label) {
        // PageButtons is asked anew on each call, so the list follows the current guiState. A
        // missing label is reported as a failure and does not pass silently.
        for (const Panel::Button& button : panel.PageButtons()) {
            if (button.label == label) return button.press();
        }
        ADD_FAILURE() << "no button " << label;
    };
    panel.guiState = Panel::GUIState::report;
    const std::vector<std::string> withoutLevels = labels();
    EXPECT_EQ(std::find(withoutLevels.begin(), withoutLevels.end(), "Levels"), withoutLevels.end());  // no levels: no button
    panel.guiState = Panel::GUIState::cheats;
    EXPECT_TRUE(labels().empty());

    RegisterABC();
    panel.guiState = Panel::GUIState::report;
    EXPECT_EQ(labels().front(), "Levels");
    engine::Screen::SetSize(1080, 1920);  // a panel as wide as a phone: the whole row fits
    lib::DevPanel::SetWidthFraction(1.0f);
    EXPECT_EQ(panel.PageButtons().front().x, panel.PanelWidth() - 790);
    LogLines();
    press("Levels");
    // The log was emptied just before, so its first line is the first one of the report. Taking
    // the lines here also leaves the cheat's single line alone for the last check.
    EXPECT_EQ(LogLines().front(), "Levels format v3");
    panel.guiState = Panel::GUIState::cheats;
    press("Unlock all\nlevels");
    EXPECT_EQ(Levels::TotalUnlocked(), 3);
    // Reads the store, not the level, so it shows that the cheat also saves.
    EXPECT_EQ(PlayerPrefs::GetInt("Levels_clocked", -1), 0);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Unlocked all levels"});
}

}  // namespace
