// One level's record in the level registry (Levels): its place in play order and its
// progress (locked, completed, best score, best time, best stars), kept in the preference
// store under "Levels_" + id + a suffix. Progress only ever improves: a level is never locked
// again, never un-completed, and a worse score, time or star count is ignored. Completing a
// level also unlocks the next one. The setters only mark the record changed; the store is
// written by SaveToStorebox (one level) or Levels::SaveToStorebox (all).
// A level also carries free metadata the application attaches (SetMeta / GetMeta).
#pragma once

#include <limits>
#include <map>
#include <string>
#include <variant>

namespace lib {

class Level {
public:
    using MetaValue = std::variant<std::string, int, float, bool>;
    static constexpr float kTimeNotSet = std::numeric_limits<float>::max();  // the "not set" best time

    Level(std::string id, std::string title, int idx);

    std::string id;          // unique; part of the preference keys
    int idx = 0;             // position in the registry, from 0
    int number = 1;          // idx + 1
    std::string title;
    int unlockAhead = -1;    // levels to unlock ahead once completed; < 0: Levels::defaultUnlockAhead
    Level* next = nullptr;   // neighbours in the registry
    Level* prev = nullptr;

    bool locked() const { return locked_; }
    // False unlocks; true is ignored.
    void SetLocked(bool value);
    bool completed() const { return completed_; }
    // True completes and unlocks this level and the next; false is ignored.
    void SetCompleted(bool value);
    int score() const { return score_; }
    void SetScore(int value);   // kept only when higher
    float time() const { return time_; }
    void SetTime(float value);  // seconds; kept only when lower
    bool timeIsSet() const { return time_ != kTimeNotSet; }
    int stars() const { return stars_; }
    void SetStars(int value);   // kept only when higher; at most kMaxStars
    // Most stars a level holds: far above any game's three or five, and small enough that a
    // row of them drawn or printed stays a row.
    static constexpr int kMaxStars = 100;
    bool isFinalLevel() const;
    bool dirty() const { return dirty_; }
    // Unlocks without the completion rules (the unlock-ahead walk and the cheat).
    void Unlock();

    Level& SetMeta(const std::string& key, MetaValue value);
    // The stored value, or T's default when the key is absent or holds another type.
    template <class T>
    T GetMeta(const std::string& key) const {
        const auto found = metadata.find(key);
        if (found == metadata.end()) return T{};
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        return T{};
    }
    std::map<std::string, MetaValue> metadata;

    // Writes the five keys when the record changed, and the next level's when this one is
    // completed and the next changed (the unlock it earned); with saveNow also saves the
    // store and sends Levels::EVENT_PROGRESS_CHANGED.
    void SaveToStorebox(bool saveNow = true);
    // Takes each key found in the store; the record stays changed unless all five were there.
    void LoadFromStorebox();

private:
    std::string Key(const char* suffix) const;
    // Writes the five keys and marks the record unchanged.
    void WriteKeys();

    bool locked_ = true;
    bool completed_ = false;
    int score_ = 0;
    float time_ = kTimeNotSet;
    int stars_ = 0;
    bool dirty_ = true;
};

}  // namespace lib
