#include "engine/prefs/PrefStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Console.h"

namespace engine {

PrefStore::PrefStore(std::string file) : file_(std::move(file)) { Load(); }

// File form: {"key": {"int": 3}, "other": {"float": 0.5}, "name": {"string": "x"}}, so a
// float that happens to be whole stays a float.
void PrefStore::Load() {
    std::ifstream in(file_);
    if (!in) return;
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Console::LogError("PlayerPrefs: the store " + file_ + " is damaged; starting empty");
        return;
    }
    for (const auto& [key, entry] : j.items()) {
        if (!entry.is_object() || entry.size() != 1) continue;
        if (entry.contains("int") && entry["int"].is_number_integer()) values_[key] = entry["int"].get<int>();
        if (entry.contains("float") && entry["float"].is_number()) values_[key] = entry["float"].get<float>();
        if (entry.contains("string") && entry["string"].is_string()) values_[key] = entry["string"].get<std::string>();
    }
}

const PrefStore::Value* PrefStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PrefStore::Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    dirty_ = true;
}

void PrefStore::DeleteAll() {
    dirty_ = dirty_ || !values_.empty();
    values_.clear();
}

static bool WriteDurably(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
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
    std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), error);
    const std::string temp = file_ + ".new";
    if (!WriteDurably(temp, j.dump(1)) || std::rename(temp.c_str(), file_.c_str()) != 0) {
        Console::LogError("PlayerPrefs: could not write " + file_);
        std::remove(temp.c_str());
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
