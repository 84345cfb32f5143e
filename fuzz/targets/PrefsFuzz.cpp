// The preference file, read at start-up and written back.
#include "FuzzTarget.h"
#include "FuzzEngine.h"
#include "engine/prefs/PrefStore.h"

WOOL_FUZZ_TARGET(prefs) {
    const std::string file = woolfuzz::FuzzEngine::WriteDataFile("prefs.json", woolfuzz::Text(data, size));
    engine::PrefStore store(file);
    store.Set("fuzz", 1);
    store.Save();
}
