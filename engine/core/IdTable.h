// Items kept by an id: found by id at once, walked in id order, each at one address for its
// whole life (others may point at it), drawn from the object pool so that the items lie side
// by side in the order they were made. Items that come or go join or leave the walk at the
// next walk, all of them in one merge, so that a step in which many come and go costs one
// pass over the walk rather than one per item. The walk is a plain array, so a pass over a
// great many items reads it in order and can ask for the items ahead of the one it is at.
#pragma once

#include <algorithm>
#include <cstddef>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ObjectPool.h"

namespace engine {

template <class T> class IdTable {
public:
    using Walk = std::vector<std::pair<int, T*>>;

    IdTable() = default;
    IdTable(const IdTable&) = delete;
    IdTable& operator=(const IdTable&) = delete;
    ~IdTable() {
        for (const auto& [id, item] : items_) Drop(item);
    }

    // The item with `id`, made (value-initialised) if there is none.
    T& operator[](int id) {
        auto [it, made] = items_.try_emplace(id, nullptr);
        if (made) {
            it->second = new (ObjectPool::New(sizeof(T))) T();
            added_.emplace(id, it->second);
        }
        return *it->second;
    }

    T* Find(int id) const {
        const auto it = items_.find(id);
        return it == items_.end() ? nullptr : it->second;
    }

    void Erase(int id) {
        const auto it = items_.find(id);
        if (it == items_.end()) return;
        // A table that is seldom walked holds most of its items here, so this must not search.
        if (added_.erase(id) == 0) {
            const auto walked = std::lower_bound(walk_.begin(), walk_.end(), id, [](const auto& item, int x) { return item.first < x; });
            walked->second = nullptr;  // dropped at the next walk
            ++gaps_;
        }
        Drop(it->second);
        items_.erase(it);
    }

    std::size_t size() const { return items_.size(); }

    // Every item with its id, in id order. No item may come or go while it is walked.
    const Walk& InOrder() {
        if (gaps_ > 0) {
            std::erase_if(walk_, [](const auto& item) { return item.second == nullptr; });
            gaps_ = 0;
        }
        if (!added_.empty()) Merge();
        return walk_;
    }

private:
    static void Drop(T* item) {
        item->~T();
        ObjectPool::Delete(item, sizeof(T));
    }

    void Merge() {
        auto byId = [](const auto& x, const auto& y) { return x.first < y.first; };
        const auto old = static_cast<std::ptrdiff_t>(walk_.size());
        walk_.insert(walk_.end(), added_.begin(), added_.end());
        added_.clear();
        std::sort(walk_.begin() + old, walk_.end(), byId);
        // New ids are mostly larger than every old one: then the walk is already in order.
        if (old > 0 && walk_[old].first < walk_[old - 1].first) {
            std::inplace_merge(walk_.begin(), walk_.begin() + old, walk_.end(), byId);
        }
    }

    std::unordered_map<int, T*> items_;  // owned
    Walk walk_;    // in id order; an erased item leaves a null until the next walk
    std::unordered_map<int, T*> added_;  // made since the last walk
    std::size_t gaps_ = 0;
};

}  // namespace engine
