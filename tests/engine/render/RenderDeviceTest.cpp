#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iostream>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of live heap bytes (its runtime provides it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "RenderTestScene.h"

namespace wooltest {
namespace {

// The process's memory in use, in bytes: the resident memory as the system counts it, or,
// under the address sanitizer (which keeps freed memory aside for a while, so that resident
// memory climbs for a long time), the bytes its allocator holds for live allocations.
long MemoryInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
#endif
}

class RenderDeviceTest : public RenderTest {
protected:
    // The memory in use once the renderer has caught up: reading the screen back waits for the
    // frame still in flight, so the measure does not depend on how busy the machine is.
    static long SettledMemoryInUse() {
        Capture();
        return MemoryInUse();
    }
};

// Every frame is carried out by the renderer, headless too: frames of dozens of
// overlapping sprites leave the process's memory where it was after the first frames.
// Queued, never executed drawing grew by megabytes every few frames.
TEST_F(RenderDeviceTest, HeadlessFramesKeepMemoryFlat) {
    MakeCamera();
    constexpr int kSprites = 80;
    for (int i = 0; i < kSprites; ++i) {
        MakeSprite("Sprite", {static_cast<float>(i % 8) * 0.5f - 2.0f, static_cast<float>(i / 8) * 0.5f - 4.0f, 0},
                   1.5f, engine::Color(1, 1, 1, 0.5f));
    }
    constexpr int kWarmUpFrames = 200;
    constexpr int kMeasuredFrames = 1800;
    constexpr long kAllowedGrowth = 20L << 20;  // bytes: room for allocator and driver caches (about 10 MB)
    Step(kWarmUpFrames);
    const long before = SettledMemoryInUse();
    Step(kMeasuredFrames);
    const long after = SettledMemoryInUse();
    std::cout << "memory in use " << (before >> 20) << " MB after " << kWarmUpFrames << " frames, "
              << (after >> 20) << " MB after " << kWarmUpFrames + kMeasuredFrames << "\n";
    EXPECT_LT(after - before, kAllowedGrowth) << "memory in use went from " << (before >> 20) << " MB to "
                                              << (after >> 20) << " MB";
}

}  // namespace
}  // namespace wooltest
