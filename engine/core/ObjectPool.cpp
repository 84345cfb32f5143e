/*
 * Serves small requests from fixed size classes and larger ones from operator new. Arenas are cut
 * into blocks, each block goes to one class, and the class cuts it into slots. A freed slot joins
 * its class's list and is reused before new memory is cut. One lock guards the lists and the arena
 * position.
 */
#include "engine/core/ObjectPool.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {

namespace {
// Rounds up: one grain is class 1, and one grain plus a byte is class 2.
std::size_t ClassOf(std::size_t bytes) { return (bytes + ObjectPool::kGrain - 1) / ObjectPool::kGrain; }

#if defined(__linux__)
// Mapped with room to spare, then trimmed to an aligned arena, since only an aligned one can
// be one huge page. Where the system gives none, the arena is ordinary pages all the same.
char* MapArena() {
    constexpr std::size_t bytes = ObjectPool::kArenaBytes;
    // Twice the size is certain to hold an aligned arena. If the mapping starts a quarter arena
    // past a boundary, three quarters are trimmed in front and a quarter behind.
    void* mapped = mmap(nullptr, 2 * bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    // The mask works only while the arena size is a power of two.
    const std::uintptr_t aligned = (start + bytes - 1) & ~(bytes - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    munmap(reinterpret_cast<void*>(aligned + bytes), start + bytes - aligned);
    char* arena = reinterpret_cast<char*>(aligned);
    madvise(arena, bytes, MADV_HUGEPAGE);
    return arena;
}

void UnmapArena(char* arena) { munmap(arena, ObjectPool::kArenaBytes); }
#else
char* MapArena() { return static_cast<char*>(::operator new(ObjectPool::kArenaBytes, std::align_val_t{ObjectPool::kArenaBytes})); }

void UnmapArena(char* arena) { ::operator delete(arena, std::align_val_t{ObjectPool::kArenaBytes}); }
#endif
}  // namespace

ObjectPool::~ObjectPool() {
    for (char* arena : arenas_) UnmapArena(arena);
}

char* ObjectPool::NewBlock() {
    // An exact match is expected, so the arena must be a whole number of blocks.
    if (arenaNext_ == arenaEnd_) {
        // Reserving first means push_back cannot throw and lose a freshly mapped arena.
        arenas_.reserve(arenas_.size() + 1);
        arenaNext_ = MapArena();
        arenaEnd_ = arenaNext_ + kArenaBytes;
        arenas_.push_back(arenaNext_);
    }
    char* block = arenaNext_;
    arenaNext_ += kBlockBytes;
    return block;
}

void* ObjectPool::Allocate(std::size_t bytes) {
    if (bytes > kLargest) return ::operator new(bytes);
    const std::size_t k = ClassOf(bytes);
    const std::size_t size = k * kGrain;
    std::lock_guard guard(lock_);
    SizeClass& c = classes_[k];
    if (FreeSlot* slot = c.free) {
        c.free = slot->next;
        return slot;
    }
    // The rest of the old block is too small for one slot and is given up.
    if (static_cast<std::size_t>(c.end - c.next) < size) {
        c.next = NewBlock();
        c.end = c.next + kBlockBytes;
    }
    void* memory = c.next;
    c.next += size;
    return memory;
}

void ObjectPool::Free(void* memory, std::size_t bytes) noexcept {
    if (!memory) return;
    if (bytes > kLargest) {
        ::operator delete(memory);
        return;
    }
    std::lock_guard guard(lock_);
    // The size must fall in the class used to allocate, or the slot would join the wrong list.
    SizeClass& c = classes_[ClassOf(bytes)];
    // The link lives in the freed memory itself, so freeing needs no allocation.
    c.free = new (memory) FreeSlot{c.free};
}

namespace {
#if defined(__SANITIZE_ADDRESS__)
// Separate heap allocations let AddressSanitizer see each object's bounds and lifetime.
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

ObjectPool& Shared() {
    // Never deleted, so objects destroyed during static teardown can still return their memory.
    static ObjectPool* const pool = new ObjectPool;
    return *pool;
}
}  // namespace

void* ObjectPool::New(std::size_t bytes) { return kPooled ? Shared().Allocate(bytes) : ::operator new(bytes); }

void ObjectPool::Delete(void* memory, std::size_t bytes) noexcept {
    if (kPooled) {
        Shared().Free(memory, bytes);
    } else {
        ::operator delete(memory);
    }
}

}  // namespace engine
