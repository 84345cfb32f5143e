// Asking memory ahead for what a pass over a great many objects will read a
// few objects later. Once the objects outgrow the caches, a pass would otherwise wait on
// memory at every object it reaches, each address known only from the object before it.
// Asking never faults, so the bytes may run past an object's end, and an address may be null.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

inline constexpr std::size_t kCacheLine = 64;  // bytes

// Asks for the cache lines that hold the bytes from `first` up to `end`.
inline void Prefetch(const void* first, const void* end) {
    const auto from = reinterpret_cast<std::uintptr_t>(first);
    const auto to = reinterpret_cast<std::uintptr_t>(end);
    if (!first || to <= from) return;
    for (std::uintptr_t at = from; at < to; at += kCacheLine) __builtin_prefetch(reinterpret_cast<const void*>(at));
    __builtin_prefetch(reinterpret_cast<const void*>(to - 1));  // the bytes need not start at a line's start
}

// The same for the first `bytes` from `object`.
inline void Prefetch(const void* object, std::size_t bytes) {
    Prefetch(object, reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(object) + bytes));
}

}  // namespace engine
