#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <unistd.h>

#include "RenderTestScene.h"

namespace wooltest {
namespace {

// The process's resident memory in bytes, as the system counts it.
long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

class RenderDeviceTest : public RenderTest {};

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
    constexpr long kAllowedGrowth = 16L << 20;  // bytes: room for allocator and driver caches
    Step(kWarmUpFrames);
    const long before = ResidentBytes();
    Step(kMeasuredFrames);
    const long after = ResidentBytes();
    std::cout << "resident memory " << (before >> 20) << " MB after " << kWarmUpFrames << " frames, "
              << (after >> 20) << " MB after " << kWarmUpFrames + kMeasuredFrames << "\n";
    EXPECT_LT(after - before, kAllowedGrowth) << "resident memory went from " << (before >> 20) << " MB to "
                                              << (after >> 20) << " MB";
}

}  // namespace
}  // namespace wooltest
