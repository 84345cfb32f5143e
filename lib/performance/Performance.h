// The frame-rate and heap monitor. Every `sampleEvery` frames it closes a segment: the frame
// rate over the segment's real time and the heap in use go into running figures for the
// scene and for the whole run. When a scene's frame rate stays below `fpsLowLimit` for more
// than `fpsLowSegments` segments in a row, the scene's quality level steps down by one (the
// level number goes up, 1 full .. `lowestQuality` cheapest) and "PerformanceChanged" is sent
// on the bus. Nothing raises the level again by itself (IncreaseQuality does, by hand) unless
// `fpsHighLimit` is set: then a scene whose frame rate stays at or above it for more than
// `fpsHighSegments` segments in a row steps back up by one. Time the program slept because
// its picture was at rest (Time::restedTime) is not counted as frame time, and a segment with
// such sleeps is no sign of room. Each
// scene's level is remembered for the rest of the process and applies again, with the event,
// when the scene is loaded again.
//
// It changes no engine setting: components listen to the event (PerformanceDisable). It starts
// on first use and runs on the bus's per-frame update; the developer panel prints Report and
// steps the level on Control + keypad minus / plus. A segment whose real time did not advance
// (a frame time of 0) is not measured.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/performance/SceneMetrics.h"

namespace lib {

class Performance {
public:
    static constexpr std::string_view EVENT_PERFORMANCE_CHANGED = "PerformanceChanged";

    static inline bool trackPerformanceDrops = false;  // report each reduction to the tracker
    static inline int sampleEvery = 5;                 // segment length in frames; 0: never sample
    static inline int fpsLowLimit = 40;                // frames per second below which a segment is low
    static inline int fpsLowSegments = 10;             // low segments in a row tolerated before a reduction
    static inline int lowestQuality = 5;               // the cheapest level a reduction reaches
    static inline int fpsHighLimit = 0;                // frames per second at or above which a segment has room; 0: never raise
    static inline int fpsHighSegments = 60;            // segments with room in a row before a step back up

    // The level in force (the summary's).
    static int quality();
    static SceneMetrics& summary();
    // Per scene, in order of first measurement.
    static std::vector<SceneMetrics>& scenes();

    static void Init();
    static void ReduceQuality();
    static void IncreaseQuality();
    static void ReduceQuality(SceneMetrics& scene);
    static void IncreaseQuality(SceneMetrics& scene);
    // Forgets the current scene's figures and starts a new segment (the level in force stays).
    static void Reset();
    static void Report();
    static void ReportMetrics(const SceneMetrics& metrics);
    static void SceneChanged();

    static void OnUpdate();
    static void Sample();
    static void UpdateMetrics(SceneMetrics& metrics, float segmentFps, float timeDelta);

    // Back to the first state (not initialised, default tuning), for a fresh engine.
    static void ResetService();

private:
    static void EnsureInit();
    // Starts a segment at the present real time and rested time.
    static void StartSegment();
    // The figures of the scene now loaded, or nullptr when it has none yet.
    static SceneMetrics* CurrentScene();
    static SceneMetrics* Find(const std::string& sceneID);

    static inline bool initialised = false;
    static inline int frame = 0;
    static inline std::string prevSceneID;
    static inline float lastUpdateTime = 0.0f;
    static inline double lastRestedTime = 0.0;  // Time::restedTime at the segment's start
    static inline SceneMetrics summary_{"Summary"};
    static inline std::vector<SceneMetrics> scenes_;
};

}  // namespace lib
