// Memory for scene objects (game objects and components) and the small records kept beside
// them, handed out from blocks kept per size. A scene can hold tens of thousands of small
// objects, and every frame's passes walk them type by type. Drawn from one run of blocks per
// size, the objects of one type lie side by side in the order they were made, the order the
// passes visit them, instead of scattered between everything else the heap hands out; a pass
// over them then reads memory in order.
// Freed memory goes back to its size's list for the next object of that size; the blocks are
// kept until the pool goes. The blocks are cut from arenas of one huge page each, asked of the
// system as such where it offers them: a frame that visits tens of thousands of objects then
// needs a few address translations instead of thousands.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

class ObjectPool {
public:
    static constexpr std::size_t kGrain = 16;  // bytes: sizes are rounded up to this, and every address aligned to it
    static constexpr std::size_t kLargest = 1024;  // bytes: larger requests go to the ordinary heap
    static constexpr std::size_t kBlockBytes = 64 << 10;
    static constexpr std::size_t kArenaBytes = 2 << 20;  // one huge page, aligned to its size
    static_assert(kArenaBytes % kBlockBytes == 0);

    ObjectPool() = default;
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    void* Allocate(std::size_t bytes);
    // `bytes` as asked for at Allocate.
    void Free(void* memory, std::size_t bytes) noexcept;

    // Memory from the pool that every scene object comes from. That pool is never destroyed,
    // so that objects freed late in the process's exit still find it. AddressSanitizer
    // watches only the ordinary heap for use after free and for leaks, so in a sanitized
    // build these go to the ordinary heap.
    static void* New(std::size_t bytes);
    static void Delete(void* memory, std::size_t bytes) noexcept;

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    struct SizeClass {
        FreeSlot* free = nullptr;
        char* next = nullptr;  // the unused rest of the newest block
        char* end = nullptr;
    };
    static constexpr std::size_t kClasses = kLargest / kGrain + 1;

    char* NewBlock();

    std::mutex lock_;
    std::array<SizeClass, kClasses> classes_{};
    std::vector<char*> arenas_;
    char* arenaNext_ = nullptr;  // the uncut rest of the newest arena
    char* arenaEnd_ = nullptr;
};

// Containers of the records kept beside the objects draw from the same pool.
template <class T> struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U> PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT: rebinding
    T* allocate(std::size_t n) { return static_cast<T*>(ObjectPool::New(n * sizeof(T))); }
    void deallocate(T* memory, std::size_t n) noexcept { ObjectPool::Delete(memory, n * sizeof(T)); }
    template <class U> bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

}  // namespace engine
