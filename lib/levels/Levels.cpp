/*
 * Keeps the registered levels in one vector, in play order, and links neighbours through next and
 * prev so that unlocking can walk forward without a search. Init must come first: until then
 * Register, the full save, UnlockAll and Report only log a message. Register restores a level's
 * stored progress before appending it, and the totals, the choice of the next level and the report
 * are worked out from the vector on each call. Level pointers handed out stay valid while the
 * vector grows, because it holds unique_ptrs, and die when Init or Reset clears it.
 */
#include "lib/levels/Levels.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/core/ServiceResets.h"
#include "engine/prefs/PlayerPrefs.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/diagnostics/log/LogText.h"
#include "lib/events/Events.h"
#include "lib/platform/text/Strings.h"

namespace lib {

namespace {
const engine::ServiceResetRegistrar resetLevels("Levels", &Levels::Reset);

constexpr const char* kSavePrefix = "Levels_";
constexpr int kNumberColumn = 3;  // characters of the report's level-number column
constexpr int kStarsColumn = 5;
constexpr int kTimeColumn = 10;

// Builds one line of Report's table. A score of 42 prints as 00042, and a score of more than five
// digits widens its column.
std::string Row(const Level& level, int idWidth) {
    char score[32];
    std::snprintf(score, sizeof score, "%05d", level.score());
    std::string time = "not set";
    if (level.timeIsSet()) {
        char seconds[64];
        std::snprintf(seconds, sizeof seconds, "%.2fsec", static_cast<double>(level.time()));
        time = seconds;
    }
    // The star count is held at 0 or above because a negative int cast to size_t would ask for an
    // enormous string.
    return Strings::PadRightAligned(std::to_string(level.number), kNumberColumn) + " | " +
           Strings::PadLeftAligned(level.id, idWidth) + " | " + (level.locked() ? "L" : " ") + " " +
           (level.completed() ? "C" : " ") + " | " + score + " | " +
           Strings::PadLeftAligned(std::string(static_cast<std::size_t>(std::max(level.stars(), 0)), '*'), kStarsColumn) +
           " | " + Strings::PadRightAligned(time, kTimeColumn);
}

// Summed wide and held at the largest int: a few levels of best scores near the top of the
// range would overflow an int.
template <class Value>
int Count(Value value) {
    // Two levels scoring 2,000,000,000 each sum to 4,000,000,000 here and are returned as
    // 2,147,483,647.
    long long total = 0;
    for (const auto& level : Levels::all()) total += value(*level);
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}
}  // namespace

// Only the first call counts: a later one returns before it can change the version or drop the
// registered levels.
void Levels::Init(int version) {
    if (initialised) return;
    initialised = true;
    savePrefix_ = kSavePrefix;
    version_ = version;
    levels.clear();
}

Level* Levels::Register(const std::string& id, const std::string& title) {
    if (!initialised) {
        DevLog::Log("Levels: Trying to register '" + id + "' before initialising system");
        return nullptr;
    }
    if (Find(id)) {
        DevLog::Log("Levels: ID " + id + " already exists");
        return nullptr;
    }
    // The size before the append is the new index, so the first level gets idx 0 and the third idx
    // 2.
    auto level = std::make_unique<Level>(id, title, static_cast<int>(levels.size()));
    // The first level has no predecessor whose completion could unlock it, so it starts open.
    if (levels.empty()) level->Unlock();
    level->LoadFromStorebox();
    // Saved before it is linked, so next is still null and no neighbour's record is written along
    // with it.
    level->SaveToStorebox(true);
    if (!levels.empty()) {
        level->prev = levels.back().get();
        levels.back()->next = level.get();
    }
    levels.push_back(std::move(level));
    return levels.back().get();
}

// The title needs the number, which exists only after registration: "cave" as third level becomes
// "3: cave". A refused registration passes through as nullptr.
Level* Levels::Register(const std::string& id) {
    Level* level = Register(id, "");
    if (level) level->title = std::to_string(level->number) + ": " + id;
    return level;
}

Level* Levels::Find(std::string_view id) {
    for (const auto& level : levels) {
        if (level->id == id) return level.get();
    }
    return nullptr;
}

Level* Levels::Next(std::string_view id) { return Next(Find(id)); }
Level* Levels::Next(const Level* level) { return level ? level->next : nullptr; }
Level* Levels::Prev(std::string_view id) { return Prev(Find(id)); }
Level* Levels::Prev(const Level* level) { return level ? level->prev : nullptr; }

// With unlockAhead 2 on the third of four levels, the fourth is unlocked and the walk then stops
// at the null next. A value of 0 unlocks nothing here.
void Levels::UnlockAhead(const Level& level) {
    const int steps = level.unlockAhead < 0 ? defaultUnlockAhead : level.unlockAhead;
    Level* ahead = level.next;
    for (int step = 0; step < steps && ahead; ++step, ahead = ahead->next) ahead->Unlock();
}

void Levels::SaveToStorebox() {
    if (!initialised) {
        DevLog::Log("Levels: Trying to save to storebox before initialising system");
        return;
    }
    // Unlocks are made before the records are written, so the levels they open go into the same
    // save. An unlocked level is not thereby completed, so unlocking does not run on down the
    // list.
    for (const auto& level : levels) {
        if (level->completed()) UnlockAhead(*level);
    }
    // Passing false leaves the store's save and the event to the single calls below, instead of
    // one of each per level.
    for (const auto& level : levels) level->SaveToStorebox(false);
    engine::PlayerPrefs::SetInt(savePrefix_ + "Version", version_);
    engine::PlayerPrefs::Save();
    Events::Send(EVENT_PROGRESS_CHANGED);
}

void Levels::UnlockAll() {
    if (!initialised) {
        DevLog::Log("Levels: Trying to unlock all levels before initialising system");
        return;
    }
    for (const auto& level : levels) level->Unlock();
    SaveToStorebox();
    DevLog::Log("Unlocked all levels");
}

int Levels::TotalLevels() { return static_cast<int>(levels.size()); }
int Levels::TotalCompleted() { return Count([](const Level& l) { return l.completed() ? 1 : 0; }); }
int Levels::TotalUnlocked() { return Count([](const Level& l) { return l.locked() ? 0 : 1; }); }
int Levels::TotalScore() { return Count([](const Level& l) { return l.score(); }); }
int Levels::TotalStars() { return Count([](const Level& l) { return l.stars(); }); }

float Levels::TotalTime() {
    float total = 0.0f;
    for (const auto& level : levels) {
        // An unset time is the largest float, which would swamp the sum.
        if (level->timeIsSet()) total += level->time();
    }
    return total;
}

bool Levels::AllLevelsComplete() {
    if (!initialised) return false;
    // With no levels registered, all_of yields true.
    return std::all_of(levels.begin(), levels.end(), [](const auto& level) { return level->completed(); });
}

Level* Levels::FindNextToProgress() {
    if (!initialised || levels.empty()) return nullptr;
    for (const auto& level : levels) {
        if (!level->locked() && !level->completed()) return level.get();
    }
    // Reached when no unlocked level is left uncompleted. The first level is a sound starting
    // choice because Register unlocks it. The strict comparison keeps the earlier level on a tie:
    // stars of 3, 1, 1 pick the second.
    Level* choice = levels.front().get();
    for (const auto& level : levels) {
        if (!level->locked() && level->stars() < choice->stars()) choice = level.get();
    }
    return choice;
}

void Levels::Report() {
    if (!initialised) {
        DevLog::Log("Levels report: System not initialised");
        return;
    }
    DevLog::Log("Levels format v" + std::to_string(version_));
    int idWidth = 0;
    for (const auto& level : levels) idWidth = std::max(idWidth, static_cast<int>(level->id.size()));
    DevLog::Log("NUM | " + Strings::PadLeftAligned("ID", idWidth) + " | L C | Score | Stars | Time");
    for (const auto& level : levels) DevLog::Log(Row(*level, idWidth));
    const std::string total = std::to_string(TotalLevels());
    DevLog::Log("Unlocked:    " + std::to_string(TotalUnlocked()) + "/" + total);
    DevLog::Log("Completed:   " + std::to_string(TotalCompleted()) + "/" + total);
    DevLog::Log("Total score: " + std::to_string(TotalScore()));
    DevLog::Log("Total stars: " + std::to_string(TotalStars()));
    DevLog::Log("Total time:  " + LogText(TotalTime()) + "sec");
}

// Destroys the levels, so pointers from Register or Find must not be used afterwards.
void Levels::Reset() {
    initialised = false;
    defaultUnlockAhead = 1;
    levels.clear();
    version_ = 0;
    savePrefix_.clear();
}

}  // namespace lib
