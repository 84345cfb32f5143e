/*
 * Measures frame rate and heap use in segments of sampleEvery frames and turns long runs of slow
 * or fast segments into quality steps. The bus's update calls OnUpdate, which hands every
 * sampleEvery-th frame to Sample; that feeds UpdateMetrics for the summary and the loaded scene,
 * then may step the scene's level. The level in force lives in summary_.quality, and each step or
 * scene change copies the scene's level there before sending the event, so listeners that ask
 * quality() get the new value. The accessors and manual controls initialise the monitor on first
 * use.
 */
#include "lib/performance/Performance.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/ServiceResets.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/events/Events.h"
#include "lib/tracking/Tracking.h"

namespace lib {

namespace {
const engine::ServiceResetRegistrar resetPerformance("Performance", &Performance::ResetService);

constexpr int kBytesToMegabytesShift = 20;

// Nearest integer, halves to even (the default rounding mode).
int Round(float value) { return static_cast<int>(std::nearbyint(value)); }

// Bytes in use according to glibc's allocator, shifted down to whole megabytes: 5,767,168 bytes
// (5.5 MB) give 5.
int HeapMegabytes() { return static_cast<int>(mallinfo2().uordblks >> kBytesToMegabytesShift); }

float Now() { return engine::Time::realtimeSinceStartup(); }

const std::string& LoadedScene() { return engine::SceneManager::activeSceneName(); }

// "  Render: cur=58fps    avg=..." : each value and its unit left-aligned in 7 characters.
std::string FiguresLine(const char* label, int cur, int avg, int max, int min, const char* unit) {
    auto cell = [unit](int value) {
        char text[32];
        std::snprintf(text, sizeof text, "%-7s", (std::to_string(value) + unit).c_str());
        return std::string(text);
    };
    return std::string(label) + "cur=" + cell(cur) + " avg=" + cell(avg) + " max=" + cell(max) +
           " min=" + std::to_string(min) + unit + ")";
}
}  // namespace

int Performance::quality() {
    EnsureInit();
    return summary_.quality;
}

SceneMetrics& Performance::summary() {
    EnsureInit();
    return summary_;
}

std::vector<SceneMetrics>& Performance::scenes() {
    EnsureInit();
    return scenes_;
}

void Performance::EnsureInit() {
    if (!initialised) Init();
}

void Performance::Init() {
    if (initialised) return;
    initialised = true;
    summary_ = SceneMetrics("Summary");
    scenes_.clear();
    // Records the scene and the segment's start before listening, so the first Sample has a start
    // to measure from and does not take the opening scene for a change.
    SceneChanged();
    Events::Listen(Events::EVENT_UPDATE, Action::Of(&Performance::OnUpdate, "OnUpdate"), false);
}

// The pointer leads into scenes_, so adding or erasing a scene can invalidate it; don't keep it
// across calls.
SceneMetrics* Performance::Find(const std::string& sceneID) {
    auto found = std::find_if(scenes_.begin(), scenes_.end(), [&](const SceneMetrics& m) { return m.sceneID == sceneID; });
    return found == scenes_.end() ? nullptr : &*found;
}

SceneMetrics* Performance::CurrentScene() { return Find(LoadedScene()); }

void Performance::ReduceQuality() {
    EnsureInit();
    if (SceneMetrics* scene = CurrentScene()) ReduceQuality(*scene);
}

void Performance::IncreaseQuality() {
    EnsureInit();
    if (SceneMetrics* scene = CurrentScene()) IncreaseQuality(*scene);
}

// A cheaper level has a higher number, so reducing counts up and stops at lowestQuality. Both run
// counters restart, so the next step needs a whole new run of segments. The scene is read again
// after the event, so its record must outlive the listeners' work.
void Performance::ReduceQuality(SceneMetrics& scene) {
    if (scene.quality >= lowestQuality) return;
    scene.lowCount = 0;
    scene.highCount = 0;
    ++scene.quality;
    summary_.quality = scene.quality;
    Events::Send(EVENT_PERFORMANCE_CHANGED);
    DevLog::Log("Performance: Reduced quality of " + scene.sceneID + " to " + std::to_string(scene.quality));
    if (trackPerformanceDrops) {
        Tracking::LogEvent(Tracking::page(), "Performance", "Reduced quality to " + std::to_string(scene.quality));
    }
}

// Level 1 is full quality, so anything below 2 has no step left.
void Performance::IncreaseQuality(SceneMetrics& scene) {
    if (scene.quality < 2) return;
    --scene.quality;
    scene.lowCount = 0;
    scene.highCount = 0;
    summary_.quality = scene.quality;
    Events::Send(EVENT_PERFORMANCE_CHANGED);
    DevLog::Log("Performance: Increased quality of " + scene.sceneID + " to " + std::to_string(scene.quality));
}

void Performance::Reset() {
    EnsureInit();
    // At most one record matches, since Sample adds one only when Find comes back empty.
    std::erase_if(scenes_, [](const SceneMetrics& m) { return m.sceneID == LoadedScene(); });
    SceneChanged();
}

void Performance::Report() {
    EnsureInit();
    ReportMetrics(summary_);
    for (const SceneMetrics& scene : scenes_) {
        DevLog::Log("");
        ReportMetrics(scene);
    }
}

void Performance::ReportMetrics(const SceneMetrics& m) {
    DevLog::Log(m.sceneID + " quality=" + std::to_string(m.quality) + (m.sceneID == LoadedScene() ? " (current)" : ""));
    DevLog::Log(FiguresLine("  Render: ", m.fpsCurrent, m.fpsAverage, m.fpsMax, m.fpsMin, "fps"));
    DevLog::Log(FiguresLine("  Heap:   ", m.heapCurrent, m.heapAverage, m.heapMax, m.heapMin, "Mb"));
}

void Performance::SceneChanged() {
    prevSceneID = LoadedScene();
    StartSegment();
}

void Performance::StartSegment() {
    lastUpdateTime = Now();
    lastRestedTime = engine::Time::restedTime();
}

void Performance::OnUpdate() {
    ++frame;
    // Testing sampleEvery first also keeps a 0 from reaching the modulo.
    if (sampleEvery > 0 && frame % sampleEvery == 0) Sample();
}

void Performance::Sample() {
    const std::string& sceneID = LoadedScene();
    if (sceneID != prevSceneID) {
        // A scene (re)appears: its remembered level applies again; this segment is not measured.
        prevSceneID = sceneID;
        StartSegment();
        if (SceneMetrics* known = Find(sceneID)) {
            // Runs are counted in consecutive segments, so one cut short when the scene was left
            // must not carry on now.
            known->lowCount = 0;
            known->highCount = 0;
            summary_.quality = known->quality;
        } else {
            // An unseen scene gets its record only with its first measured segment; 1 is the level
            // that record will start at.
            summary_.quality = 1;
        }
        Events::Send(EVENT_PERFORMANCE_CHANGED);
        return;
    }
    // The frames' own time: sleeps of a page at rest are no frame's work.
    const float rested = static_cast<float>(engine::Time::restedTime() - lastRestedTime);
    // If 0.6 s passed and 0.5 s of it was rest, the five frames took 0.1 s, which makes 50 fps
    // rather than 8.
    const float timeDelta = Now() - lastUpdateTime - rested;
    if (timeDelta <= 0.0f) return;  // no real time passed: no frame rate to measure
    SceneMetrics* scene = Find(sceneID);
    // emplace_back may move the vector's records, so the pointer is taken from its result.
    if (scene == nullptr) scene = &scenes_.emplace_back(sceneID);
    const float segmentFps = static_cast<float>(sampleEvery) / timeDelta;
    UpdateMetrics(summary_, segmentFps, timeDelta);
    UpdateMetrics(*scene, segmentFps, timeDelta);
    // The rounded rate is compared: 39.7 fps becomes 40 and is not low against a limit of 40.
    if (scene->fpsCurrent < fpsLowLimit) {
        // The count must exceed the limit, so with 10 the eleventh low segment in a row triggers
        // the step, after 55 frames at 5 per segment.
        if (++scene->lowCount > fpsLowSegments) ReduceQuality(*scene);
    } else {
        scene->lowCount = 0;
    }
    // Frames of a page at rest draw nothing, so they tell nothing of the room for drawing.
    if (rested <= 0.0f) {
        const bool room = fpsHighLimit > 0 && scene->fpsCurrent >= fpsHighLimit;
        scene->highCount = room ? scene->highCount + 1 : 0;
        if (scene->highCount > fpsHighSegments) IncreaseQuality(*scene);
    }
    // Restarting last keeps the time spent on measuring and in event listeners out of the next
    // segment.
    StartSegment();
}

// Expects timeDelta above 0, which Sample has checked, because the average divides by the summed
// time.
void Performance::UpdateMetrics(SceneMetrics& m, float segmentFps, float timeDelta) {
    const int heap = HeapMegabytes();
    m.fpsCurrent = Round(segmentFps);
    m.heapCurrent = heap;
    ++m.totalSegments;
    m.fpsMax = std::max(m.fpsMax, m.fpsCurrent);
    // The minimum starts at kNoMinimum (10000), so a first segment of 58 fps replaces it.
    m.fpsMin = std::min(m.fpsMin, m.fpsCurrent);
    m.heapMax = std::max(m.heapMax, heap);
    m.heapMin = std::min(m.heapMin, heap);
    m.totalTime += timeDelta;
    m.totalHeap += static_cast<float>(heap);
    m.totalFrames += sampleEvery;
    // Weighted by time, not a mean of segment rates: 5 frames in 0.1 s and 5 in 0.4 s give 10 /
    // 0.5 = 20, not the 31 midway between 50 and 12.
    m.fpsAverage = Round(static_cast<float>(m.totalFrames) / m.totalTime);
    m.heapAverage = Round(m.totalHeap / static_cast<float>(m.totalSegments));
}

// These tuning values repeat the initialisers in Performance.h, so a changed default must be
// changed in both.
void Performance::ResetService() {
    initialised = false;
    trackPerformanceDrops = false;
    sampleEvery = 5;
    fpsLowLimit = 40;
    fpsLowSegments = 10;
    lowestQuality = 5;
    fpsHighLimit = 0;
    fpsHighSegments = 60;
    frame = 0;
    prevSceneID.clear();
    lastUpdateTime = 0.0f;
    lastRestedTime = 0.0;
    summary_ = SceneMetrics("Summary");
    scenes_.clear();
}

}  // namespace lib
