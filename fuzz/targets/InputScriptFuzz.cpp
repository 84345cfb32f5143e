// Scripted input (--input FILE), read and then played into an input state over a few frames.
#include "FuzzTarget.h"
#include "FuzzEngine.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"

namespace {
constexpr int kFramesPlayed = 8;
constexpr double kFrameSeconds = 0.25;  // long frames, so that timed lines come due too
}  // namespace

WOOL_FUZZ_TARGET(input_script) {
    engine::InputScript script = engine::InputScript::Parse(woolfuzz::Text(data, size), "fuzz");
    engine::InputState state;
    for (int frame = 1; frame <= kFramesPlayed; ++frame) {
        script.FeedDue(frame, frame * kFrameSeconds, state);
        state.BeginFrame();
    }
}
