#include "engine/core/ObjectPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

using engine::ObjectPool;

std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(ObjectPoolTest, ObjectsOfOneSizeLieSideBySideInTheOrderMadeAndApartFromOtherSizes) {
    ObjectPool pool;
    std::vector<void*> small, other;
    for (int i = 0; i < 50; ++i) {
        small.push_back(pool.Allocate(40));
        other.push_back(pool.Allocate(200));  // made in between, kept elsewhere
    }
    for (std::size_t i = 0; i < small.size(); ++i) {
        EXPECT_EQ(Address(small[i]) % ObjectPool::kGrain, 0u);
        EXPECT_EQ(Address(other[i]) % ObjectPool::kGrain, 0u);
        if (i > 0) {
            EXPECT_EQ(Address(small[i]) - Address(small[i - 1]), 48u) << i;
        }
    }
    for (void* p : small) pool.Free(p, 40);
    for (void* p : other) pool.Free(p, 200);
}

// Every size, over several blocks, with some freed and asked for again: no two live objects
// may share a byte, so each is filled with its own number and read back at the end.
TEST(ObjectPoolTest, LiveObjectsNeverOverlapAcrossBlocksFreesAndReuse) {
    ObjectPool pool;
    struct Live {
        unsigned char* memory;
        std::size_t bytes;
        unsigned char mark;
    };
    std::vector<Live> live;
    const std::size_t sizes[] = {1, 8, 16, 17, 100, ObjectPool::kLargest, ObjectPool::kLargest + 1, 5000};
    const std::size_t perSize = ObjectPool::kBlockBytes / 512;  // several blocks for the small sizes
    for (std::size_t round = 0; round < 2; ++round) {
        for (const std::size_t bytes : sizes) {
            for (std::size_t i = 0; i < perSize; ++i) {
                auto* memory = static_cast<unsigned char*>(pool.Allocate(bytes));
                const auto mark = static_cast<unsigned char>(live.size() % 251 + 1);
                std::memset(memory, mark, bytes);
                live.push_back({memory, bytes, mark});
            }
        }
        // Free every third one; the next round takes their places.
        for (std::size_t i = live.size(); i-- > 0;) {
            if (i % 3 != 0) continue;
            pool.Free(live[i].memory, live[i].bytes);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (const Live& l : live) {
        for (std::size_t b = 0; b < l.bytes; ++b) ASSERT_EQ(l.memory[b], l.mark) << l.bytes;
        pool.Free(l.memory, l.bytes);
    }
}

TEST(ObjectPoolTest, FreedMemoryGoesToTheNextObjectOfItsSizeOnly) {
    ObjectPool pool;
    void* first = pool.Allocate(64);
    void* second = pool.Allocate(64);
    pool.Free(first, 64);
    void* otherSize = pool.Allocate(80);
    EXPECT_NE(otherSize, first);
    EXPECT_EQ(pool.Allocate(60), first);  // 60 and 64 round to the same size
    pool.Free(first, 60);
    pool.Free(second, 64);
    pool.Free(otherSize, 80);
}

// Blocks are cut from arenas that start on a huge page's boundary, one after the other, so
// that each arena can be one page; more than two arenas' worth is asked for here.
TEST(ObjectPoolTest, ObjectsLieInArenasAlignedToAHugePage) {
    ObjectPool pool;
    constexpr std::size_t bytes = ObjectPool::kLargest;
    constexpr std::size_t count = ObjectPool::kArenaBytes / bytes * 5 / 2;
    std::vector<void*> made;
    std::set<std::uintptr_t> arenas;
    for (std::size_t i = 0; i < count; ++i) {
        made.push_back(pool.Allocate(bytes));
        const std::uintptr_t arena = Address(made.back()) / ObjectPool::kArenaBytes;
        EXPECT_EQ((Address(made.back()) + bytes - 1) / ObjectPool::kArenaBytes, arena) << i;
        arenas.insert(arena);
    }
    EXPECT_EQ(Address(made.front()) % ObjectPool::kArenaBytes, 0u);
    EXPECT_EQ(arenas.size(), 3u);
    std::memset(made.back(), 1, bytes);  // the newest arena is writable memory
    for (void* p : made) pool.Free(p, bytes);
}

}  // namespace
