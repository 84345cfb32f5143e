// The running frame-rate and heap figures of one scene, or of the whole run ("Summary"),
// as the performance monitor keeps them. Plain data: Performance fills it.
#pragma once

#include <string>

namespace lib {

struct SceneMetrics {
    static constexpr int kNoMinimum = 10000;  // what the minimums read before the first segment

    explicit SceneMetrics(std::string id) : sceneID(std::move(id)) {}

    std::string sceneID;       // the scene's name, or "Summary"
    int quality = 1;           // quality level: 1 full .. Performance::lowestQuality cheapest
    int fpsCurrent = 0;        // frames per second of the last segment, rounded
    int fpsMax = 0;
    int fpsMin = kNoMinimum;
    int fpsAverage = 0;        // totalFrames / totalTime, rounded
    int heapCurrent = 0;       // megabytes of heap in use at the last segment
    int heapMax = 0;
    int heapMin = kNoMinimum;
    int heapAverage = 0;       // totalHeap / totalSegments, rounded
    float totalTime = 0.0f;    // real seconds measured
    float totalHeap = 0.0f;    // sum of the segments' heap megabytes
    int totalFrames = 0;
    int totalSegments = 0;
    int lowCount = 0;          // consecutive segments below the low limit
    int highCount = 0;         // consecutive segments at or above the high limit
};

}  // namespace lib
