#include "engine/prefs/PrefStore.h"

#include <cstdio>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "engine/core/DataFile.h"
#include "engine/core/DurableFile.h"

namespace engine {

PrefStore::PrefStore(std::string file) : file_(std::move(file)) { Load(); }

namespace {

// A number the kind cannot hold (an int past 32 bits, a float past 3.4e38) would come back
// wrapped or as infinity: it is refused instead.
bool IntFits(const nlohmann::json& v) {
    return DataFile::NumberWithin(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}
bool FloatFits(const nlohmann::json& v) {
    // The lower bound is -max() because min() for a float is its smallest positive normal value.
    return DataFile::NumberWithin(v, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
}

}  // namespace

// File form: {"key": {"int": 3}, "other": {"float": 0.5}, "name": {"string": "x"}}, so a
// float that happens to be whole stays a float.
void PrefStore::Load() {
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, missing))) return;  // the first run
    std::string error;
    std::optional<std::string> text = DataFile::Read(file_, &error);
    std::optional<nlohmann::json> j = text ? DataFile::ParseJson(*text, &error) : std::nullopt;
    if (j && !j->is_object()) error = "not a JSON object";
    if (!j || !j->is_object()) {
        Console::LogError("PlayerPrefs: the store " + file_ + " is damaged (" + error + "); starting empty");
        return;
    }
    int dropped = 0;
    // One line for each of the first few entries dropped, then one for how many more.
    const auto drop = [this, &dropped](const std::string& key, const std::string& why) {
        if (++dropped > kMaxDroppedLines) return;
        // Built by appending: gcc 12 misreads inlined chains of + on strings at -O2.
        std::string line = "PlayerPrefs: '";
        line.append(key, 0, kMaxKeyShown);
        if (key.size() > kMaxKeyShown) line += "...";
        line.append("' in ").append(file_).append(" ").append(why).append("; dropped");
        Console::LogError(line);
    };
    for (const auto& [key, entry] : j->items()) {
        const std::string kind = entry.is_object() && entry.size() == 1 ? entry.begin().key() : "";
        const nlohmann::json& value = kind.empty() ? entry : entry.begin().value();
        const bool isInt = kind == "int" && value.is_number_integer();
        const bool isFloat = kind == "float" && value.is_number();
        if ((isInt && !IntFits(value)) || (isFloat && !FloatFits(value))) {
            drop(key, "is an " + kind + " out of range (" + value.dump() + ")");
        } else if (isInt) {
            values_[key] = value.get<int>();
        } else if (isFloat) {
            values_[key] = value.get<float>();
        } else if (kind == "string" && value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            drop(key, "is not an int, a float or a string as stored");
        }
    }
    if (dropped > kMaxDroppedLines) {
        Console::LogError("PlayerPrefs: " + std::to_string(dropped - kMaxDroppedLines) + " more entries in " + file_ +
                          " dropped");
    }
}

// The pointer aims into the map: setting other keys leaves it valid, deleting this key does not.
const PrefStore::Value* PrefStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PrefStore::Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    dirty_ = true;
}

void PrefStore::DeleteAll() {
    // Clearing an empty store needs no save, but an earlier unsaved change must keep its mark.
    dirty_ = dirty_ || !values_.empty();
    values_.clear();
}

bool PrefStore::Save() {
    if (!dirty_) return true;
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value)) j[key] = {{"int", *i}};
        if (auto* f = std::get_if<float>(&value)) j[key] = {{"float", *f}};
        if (auto* s = std::get_if<std::string>(&value)) j[key] = {{"string", *s}};
    }
    std::error_code made;
    std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), made);
    const std::string text = j.dump(1);
    std::string error;
    if (!DurableFile::Replace(file_, std::vector<std::uint8_t>(text.begin(), text.end()), error)) {
        Console::LogError("PlayerPrefs: could not write " + file_ + " (" + error + ")");
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
