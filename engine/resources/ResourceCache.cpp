/*
 * Holds loaded resources under a type and path pair, so one path can serve several types, beside a
 * separate list of loads under way that Clear leaves alone.
 */
#include "engine/resources/ResourceCache.h"

#include <algorithm>

namespace engine {

std::shared_ptr<void> ResourceCache::Find(std::type_index type, const std::string& path) const {
    auto it = entries_.find({type, path});
    return it == entries_.end() ? nullptr : it->second;
}

void ResourceCache::Store(std::type_index type, const std::string& path, std::shared_ptr<void> resource) {
    entries_[{type, path}] = std::move(resource);
}

void ResourceCache::EndLoad(std::type_index type, const std::string& path) {
    const auto it = std::find(loading_.rbegin(), loading_.rend(), std::pair{type, path});
    // A reverse iterator's base() points one past its element, so stepping on first makes erase
    // hit the innermost matching load.
    if (it != loading_.rend()) loading_.erase(std::next(it).base());
}

bool ResourceCache::IsLoading(std::type_index type, const std::string& path) const {
    return std::find(loading_.begin(), loading_.end(), std::pair{type, path}) != loading_.end();
}

void ResourceCache::Forget(const std::string& path) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        it = it->first.second == path ? entries_.erase(it) : std::next(it);
    }
}

}  // namespace engine
