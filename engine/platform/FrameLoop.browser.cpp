#include "engine/platform/FrameLoop.h"

#include <emscripten.h>

#include <memory>

namespace engine {
namespace {

struct Loop {
    FrameLoop::Frame frame;
    std::function<void()> done;
    double lastMs = 0.0;
};

int framesRun = 0;  // for the page, which may hold the loop at chosen frames

// One animation frame of the page: the browser paces it to the display (and pauses it in a
// hidden tab), so there is nothing to wait out here.
void Step(void* user) {
    auto* loop = static_cast<Loop*>(user);
    const double now = emscripten_get_now();
    const float seconds = static_cast<float>((now - loop->lastMs) / 1000.0);
    loop->lastMs = now;
    ++framesRun;
    if (loop->frame(seconds)) return;
    emscripten_cancel_main_loop();
    if (loop->done) loop->done();
    delete loop;
}

}  // namespace

bool FrameLoop::MayRest() { return false; }

void FrameLoop::Run(Frame frame, std::function<void()> done) {
    auto* loop = new Loop{std::move(frame), std::move(done), emscripten_get_now() - 1000.0 / 60.0};
    // 0: at the page's animation frames; false: return to the caller rather than unwind it.
    emscripten_set_main_loop_arg(Step, loop, 0, false);
}

}  // namespace engine

// How many frames the loop has run: the page reads it after each one.
extern "C" EMSCRIPTEN_KEEPALIVE int wool_frames_run() { return engine::framesRun; }
