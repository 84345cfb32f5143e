/*
 * Keeps the preferences in a map that is filled from JSON at construction. Changes touch only the
 * map and set a dirty mark; Save writes the whole map back when the mark is set. The mark is
 * cleared only after both the file and its folder are flushed, so a failed save is repeated in
 * full by the next call. Entries that Load leaves out are not in the map, so the next written file
 * no longer has them.
 */
#include "engine/prefs/PrefStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "engine/core/DataFile.h"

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
    // Tests the link itself, not its target: a link to a missing file goes on to Read and is
    // reported, instead of passing for a first run.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, missing))) return;  // the first run
    std::string error;
    std::optional<std::string> text = DataFile::Read(file_, &error);
    std::optional<nlohmann::json> j = text ? DataFile::ParseJson(*text, &error) : std::nullopt;
    if (j && !j->is_object()) error = "not a JSON object";
    if (!j || !j->is_object()) {
        Console::LogError("PlayerPrefs: the store " + file_ + " is damaged (" + error + "); starting empty");
        return;
    }
    for (const auto& [key, entry] : j->items()) {
        // An entry names exactly one kind; {"int": 3, "float": 1} is skipped without a line.
        if (!entry.is_object() || entry.size() != 1) continue;
        const std::string kind = entry.begin().key();
        const nlohmann::json& value = entry.begin().value();
        // A whole 3 under "float" is accepted, but 3.0 under "int" matches neither kind and is
        // left out silently.
        const bool isInt = kind == "int" && value.is_number_integer();
        const bool isFloat = kind == "float" && value.is_number();
        if ((isInt && !IntFits(value)) || (isFloat && !FloatFits(value))) {
            Console::LogError("PlayerPrefs: the " + kind + " '" + key + "' in " + file_ + " is out of range (" +
                              value.dump() + "); dropped");
        } else if (isInt) {
            values_[key] = value.get<int>();
        } else if (isFloat) {
            values_[key] = value.get<float>();
        } else if (kind == "string" && value.is_string()) {
            values_[key] = value.get<std::string>();
        }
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

static bool WriteDurably(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    // One write may take only part of the text: if 100 of 250 bytes go out, the next call starts
    // at byte 100 with 150 left.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    // close comes first in the test so that the descriptor is released even when the flush failed.
    return ::close(fd) == 0 && synced;
}

// After a rename the new name lives in the folder's own data: until the folder is flushed
// too, a power cut can bring back the old name (or none).
static bool FlushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

bool PrefStore::Save() {
    if (!dirty_) return true;
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value)) j[key] = {{"int", *i}};
        if (auto* f = std::get_if<float>(&value)) j[key] = {{"float", *f}};
        if (auto* s = std::get_if<std::string>(&value)) j[key] = {{"string", *s}};
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(file_).parent_path();
    // The error is not checked here, since a folder that could not be made shows up as a failed
    // open below.
    std::filesystem::create_directories(folder, error);
    // The new file lies beside the old one, so the rename stays within one file system and
    // replaces it in a single step.
    const std::string temp = file_ + ".new";
    if (!WriteDurably(temp, j.dump(1)) || std::rename(temp.c_str(), file_.c_str()) != 0) {
        Console::LogError("PlayerPrefs: could not write " + file_);
        std::remove(temp.c_str());
        return false;
    }
    // A bare file name has an empty parent path, which means the working folder. On failure the
    // new file is already in place, but the store stays dirty.
    if (!FlushFolder(folder.empty() ? "." : folder.string())) {
        Console::LogError("PlayerPrefs: wrote " + file_ + " but could not flush its folder to disk");
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
