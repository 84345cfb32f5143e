#include "engine/core/ObjectPool.h"

#include <new>

namespace engine {

namespace {
std::size_t ClassOf(std::size_t bytes) { return (bytes + ObjectPool::kGrain - 1) / ObjectPool::kGrain; }
}  // namespace

ObjectPool::~ObjectPool() {
    for (char* block : blocks_) ::operator delete(block, std::align_val_t{kGrain});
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
    if (static_cast<std::size_t>(c.end - c.next) < size) {
        blocks_.reserve(blocks_.size() + 1);
        c.next = static_cast<char*>(::operator new(kBlockBytes, std::align_val_t{kGrain}));
        c.end = c.next + kBlockBytes;
        blocks_.push_back(c.next);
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
    SizeClass& c = classes_[ClassOf(bytes)];
    c.free = new (memory) FreeSlot{c.free};
}

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

ObjectPool& Shared() {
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
