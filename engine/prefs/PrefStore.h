// The preference store: ints, floats and strings by key, kept in one JSON file in the
// persistent data folder. Saving writes a new file, flushes it to disk, renames it over the
// old one and flushes the folder (DurableFile), so a crash or a power cut at any moment leaves
// either the old or the new store. Entries of no known kind and numbers the store's kinds
// cannot hold are dropped with a line each (the first kMaxDroppedLines; one line counts the
// rest). A damaged file is reported and read as empty.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <variant>

namespace engine {

class PrefStore {
public:
    static constexpr int kMaxDroppedLines = 8;
    static constexpr std::size_t kMaxKeyShown = 80;  // bytes of a dropped entry's key in its line

    explicit PrefStore(std::string file);

    using Value = std::variant<int, float, std::string>;
    const Value* Find(const std::string& key) const;
    void Set(const std::string& key, Value value);
    bool Has(const std::string& key) const { return values_.count(key) > 0; }
    void Delete(const std::string& key) { dirty_ |= values_.erase(key) > 0; }
    void DeleteAll();
    // Writes the store when it changed; false (and a line) when the file could not be written.
    bool Save();
    const std::string& file() const { return file_; }

private:
    void Load();
    std::string file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

}  // namespace engine
