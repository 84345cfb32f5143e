// Level records as the preference file holds them: the bytes are read as a preference file,
// its values for three levels' records go into the engine's store, and the levels are
// registered (reading their records), totalled, reported, played on and saved back.
#include "FuzzTarget.h"
#include "FuzzEngine.h"
#include "engine/Engine.h"
#include "engine/prefs/PrefStore.h"
#include "lib/levels/Level.h"
#include "lib/levels/Levels.h"

WOOL_FUZZ_TARGET(level_records) {
    engine::PrefStore& prefs = woolfuzz::FuzzEngine::Get().prefs();
    const engine::PrefStore given(woolfuzz::FuzzEngine::WriteDataFile("levels.json", woolfuzz::Text(data, size)));
    constexpr const char* kIds[] = {"a", "b", "c"};
    prefs.DeleteAll();
    for (const char* id : kIds) {
        for (const char* field : {"locked", "completed", "score", "time", "stars"}) {
            const std::string key = std::string("Levels_") + id + field;
            if (const engine::PrefStore::Value* value = given.Find(key)) prefs.Set(key, *value);
        }
    }
    lib::Levels::Reset();
    lib::Levels::Init(1);
    for (const char* id : kIds) lib::Levels::Register(id);
    int stars = 0;
    for (const auto& level : lib::Levels::all()) {
        if (level->stars() < 0 || level->stars() > lib::Level::kMaxStars) __builtin_trap();
        stars += level->stars();
    }
    if (lib::Levels::TotalStars() != stars) __builtin_trap();
    (void)lib::Levels::TotalScore();
    (void)lib::Levels::TotalTime();
    (void)lib::Levels::FindNextToProgress();
    lib::Levels::Report();
    lib::Level& first = *lib::Levels::all().front();
    first.SetStars(first.stars() + 1);
    first.SetScore(first.score() + 1);
    first.SetCompleted(true);
    lib::Levels::SaveToStorebox();
    lib::Levels::Reset();
}
