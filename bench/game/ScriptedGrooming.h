// The two-minute grooming the grooming benchmarks share: at 60 frames a second, a stroke every
// second with the tools in turn (the mouse down for 50 frames, up for 10), the finger tracing
// the same loop over the head every run. `GroomFrame` gives one frame's input and runs it.
#pragma once

#include <chrono>
#include <cmath>
#include <iterator>

#include "engine/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/math/Vector2.h"
#include "game/tools/ToolManager.h"

namespace bench {

constexpr float kGroomingFrameSeconds = 1.0f / 60.0f;
constexpr int kGroomingFrames = 120 * 60;

inline double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline void GroomFrame(engine::Engine& engine, int frame) {
    constexpr int kStrokeFrames = 60, kHeldFrames = 50;
    constexpr const char* kTools[] = {"Scissors", "Comb", "Colour2", "Dryer", "Curler", "Glitter", "Rainbow",
                                      "Clippers", "Grower", "Dots"};
    engine::InputState& input = engine::InputModule::Current()->state();
    const int inStroke = frame % kStrokeFrames;
    if (inStroke == 0) game::ToolManager::sInst->ToolSelect(kTools[(frame / kStrokeFrames) % std::size(kTools)]);
    const float t = static_cast<float>(frame) / 40.0f;
    input.MouseMove({270.0f + 200.0f * std::sin(t * 2.1f), 640.0f + 110.0f * std::sin(t * 0.7f)});
    if (inStroke == 0) input.MouseButtonDown(0);
    if (inStroke == kHeldFrames) input.MouseButtonUp(0);
    engine.RunFrames(1, kGroomingFrameSeconds);
}

}  // namespace bench
