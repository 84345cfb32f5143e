#include "lib/levels/Level.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefStore.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/events/Events.h"
#include "lib/levels/Levels.h"

namespace lib {

namespace {
using engine::PlayerPrefs;

constexpr const char* kLocked = "locked";
constexpr const char* kCompleted = "completed";
constexpr const char* kScore = "score";
constexpr const char* kTime = "time";
constexpr const char* kStars = "stars";
}  // namespace

Level::Level(std::string id_, std::string title_, int idx_)
    : id(std::move(id_)), idx(idx_), number(idx_ + 1), title(std::move(title_)) {}

void Level::SetLocked(bool value) {
    if (!value) Unlock();
}

void Level::Unlock() {
    // The record is marked changed even if the level was already unlocked, so the next save writes
    // it again.
    locked_ = false;
    dirty_ = true;
}

void Level::SetCompleted(bool value) {
    if (!value) return;
    completed_ = true;
    Unlock();
    // This opens just the direct neighbour; a longer unlock-ahead is applied when
    // Levels::SaveToStorebox runs.
    if (!isFinalLevel() && next) next->Unlock();
}

void Level::SetScore(int value) {
    if (value <= score_) return;
    score_ = value;
    dirty_ = true;
}

void Level::SetTime(float value) {
    // Written as a negation so that NaN, which compares false with everything, is ignored too. The
    // unset time is the largest float, so a first ordinary time passes.
    if (!(value < time_)) return;
    time_ = value;
    dirty_ = true;
}

void Level::SetStars(int value) {
    value = std::min(value, kMaxStars);
    if (value <= stars_) return;
    stars_ = value;
    dirty_ = true;
}

// Depends on the registry's present size: with five levels the one at idx 4 is final, until a
// sixth is registered.
bool Level::isFinalLevel() const { return idx + 1 == Levels::TotalLevels(); }

Level& Level::SetMeta(const std::string& key, MetaValue value) {
    metadata[key] = std::move(value);
    return *this;
}

// The parts are joined without a separator: id "cave" and suffix "score" give "Levels_cavescore".
std::string Level::Key(const char* suffix) const { return Levels::savePrefix() + id + suffix; }

// Completing a level unlocks the next one at once, so saving a completed level writes that
// unlock too: otherwise the next start would find the next level locked again.
void Level::SaveToStorebox(bool saveNow) {
    Level* unlockedNext = completed_ && next && next->dirty_ ? next : nullptr;
    if (!dirty_ && !unlockedNext) return;
    if (dirty_) WriteKeys();
    if (unlockedNext) unlockedNext->WriteKeys();
    if (saveNow) {
        PlayerPrefs::Save();
        Events::Send(Levels::EVENT_PROGRESS_CHANGED);
    }
}

void Level::WriteKeys() {
    PlayerPrefs::SetInt(Key(kLocked), locked_ ? 1 : 0);
    PlayerPrefs::SetInt(Key(kCompleted), completed_ ? 1 : 0);
    PlayerPrefs::SetInt(Key(kScore), score_);
    PlayerPrefs::SetFloat(Key(kTime), time_);
    PlayerPrefs::SetInt(Key(kStars), stars_);
    dirty_ = false;
}

// A key of the wrong kind, a flag other than 0 or 1, a negative count, more than kMaxStars
// stars or a time that is not a positive number makes the whole record read as absent (one line): it keeps its first
// values and stays changed, so the next save writes it whole again.
void Level::LoadFromStorebox() {
    const engine::PrefStore& store = engine::Engine::Current().prefs();
    const auto* locked = store.Find(Key(kLocked));
    const auto* completed = store.Find(Key(kCompleted));
    const auto* score = store.Find(Key(kScore));
    const auto* time = store.Find(Key(kTime));
    const auto* stars = store.Find(Key(kStars));
    const auto flag = [](const engine::PrefStore::Value* v) {
        const int* i = v ? std::get_if<int>(v) : nullptr;
        return !v || (i && (*i == 0 || *i == 1));
    };
    const auto count = [](const engine::PrefStore::Value* v, int most) {
        const int* i = v ? std::get_if<int>(v) : nullptr;
        return !v || (i && *i >= 0 && *i <= most);
    };
    const float* seconds = time ? std::get_if<float>(time) : nullptr;
    const bool timeGood = !time || (seconds && *seconds > 0.0f && !std::isnan(*seconds));
    if (!flag(locked) || !flag(completed) || !count(score, std::numeric_limits<int>::max()) || !count(stars, kMaxStars) || !timeGood) {
        DevLog::Log("Levels: Damaged record of '" + id + "' in the store, read as absent");
        return;
    }
    if (locked) locked_ = std::get<int>(*locked) == 1;
    if (completed) completed_ = std::get<int>(*completed) == 1;
    if (score) score_ = std::get<int>(*score);
    if (time) time_ = *seconds;
    if (stars) stars_ = std::get<int>(*stars);
    dirty_ = !(locked && completed && score && time && stars);
}

}  // namespace lib
