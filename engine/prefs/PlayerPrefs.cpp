/*
 * Passes each static call to the store of the current EngineParts, looked up anew every time, so
 * no store is remembered here. Sets and deletes stay in memory until Save.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/EngineParts.h"
#include "engine/prefs/PrefStore.h"

namespace engine {

// The current EngineParts must already hold a store when any preference call is made.
static PrefStore& Store() { return *EngineParts::Current().prefs; }

// No conversion between kinds: with an int 3 stored, GetFloat finds no float and returns the
// fallback, not 3.0.
template <class T> static T Get(const std::string& key, T fallback) {
    const PrefStore::Value* v = Store().Find(key);
    const T* typed = v ? std::get_if<T>(v) : nullptr;
    return typed ? *typed : fallback;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Store().Has(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace engine
