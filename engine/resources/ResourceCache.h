// The engine's loaded resources: one cache per engine, so each test starts empty.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class ResourceCache {
public:
    std::shared_ptr<void> Find(std::type_index type, const std::string& path) const;
    void Store(std::type_index type, const std::string& path, std::shared_ptr<void> resource);
    void Forget(const std::string& path);
    void Clear() { entries_.clear(); }
    // The loads under way, innermost last: a resource may ask for others while it loads.
    void BeginLoad(std::type_index type, const std::string& path) { loading_.emplace_back(type, path); }
    void EndLoad(std::type_index type, const std::string& path);
    bool IsLoading(std::type_index type, const std::string& path) const;
    int loadsUnderWay() const { return static_cast<int>(loading_.size()); }
    template <class Fn> void ForEach(std::type_index type, Fn&& fn) const {
        for (const auto& [key, value] : entries_) {
            if (key.first == type) fn(value);
        }
    }

private:
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> entries_;
    std::vector<std::pair<std::type_index, std::string>> loading_;
};

}  // namespace engine
