// The registry of an application's levels, in play order, with their progress in the
// preference store ("Levels_" keys, see Level). It answers totals across all levels, picks
// the level to play next and writes a progress table to the developer log. A full save
// (SaveToStorebox) unlocks, ahead of every completed level, as many levels as its
// unlockAhead says (defaultUnlockAhead when negative), writes every changed record and sends
// EVENT_PROGRESS_CHANGED once. Inert until Init(version); there is no removal.
// The developer panel shows the report and, on its cheats page, the unlock-all action.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lib/levels/Level.h"

namespace lib {

class Levels {
public:
    static constexpr std::string_view EVENT_PROGRESS_CHANGED = "levels_progress_changed";

    static inline int defaultUnlockAhead = 1;  // levels unlocked ahead of a completed one
    static inline bool initialised = false;

    static void Init(int version);
    // Appends a level; none before Init or for an id already registered.
    static Level* Register(const std::string& id, const std::string& title);
    // The same, titled number + ": " + id.
    static Level* Register(const std::string& id);
    static Level* Find(std::string_view id);
    static Level* Next(std::string_view id);
    static Level* Next(const Level* level);
    static Level* Prev(std::string_view id);
    static Level* Prev(const Level* level);

    static void SaveToStorebox();
    static void UnlockAll();

    static int TotalLevels();
    static int TotalCompleted();
    static int TotalUnlocked();
    static int TotalScore();
    static int TotalStars();
    // Seconds: the sum of the best times that are set.
    static float TotalTime();
    static bool AllLevelsComplete();
    // The first unlocked level not completed; else the unlocked level with the fewest stars.
    static Level* FindNextToProgress();
    static void Report();

    static const std::vector<std::unique_ptr<Level>>& all() { return levels; }
    static int version() { return version_; }
    static const std::string& savePrefix() { return savePrefix_; }

    // Back to the first state, for a fresh engine.
    static void Reset();

private:
    static void UnlockAhead(const Level& level);

    static inline std::vector<std::unique_ptr<Level>> levels;
    static inline int version_ = 0;
    static inline std::string savePrefix_;
};

}  // namespace lib
