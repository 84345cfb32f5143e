#include "engine/platform/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/application/Application.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Sleeps out the rest of the frame when a frame rate is set and the frame was quicker.
void WaitForFrameTarget(float frameSeconds) {
    const int fps = Application::targetFrameRate();
    if (fps <= 0) return;
    const float rest = 1.0f / static_cast<float>(fps) - frameSeconds;
    if (rest > 0.0f) std::this_thread::sleep_for(std::chrono::duration<float>(rest));
}

}  // namespace

bool FrameLoop::MayRest() { return true; }

void FrameLoop::Run(Frame frame, std::function<void()> done) {
    Clock::time_point last = Clock::now() - std::chrono::milliseconds(16);
    for (;;) {
        const Clock::time_point started = Clock::now();
        const bool goOn = frame(std::chrono::duration<float>(started - last).count());
        last = started;
        if (!goOn) break;
        WaitForFrameTarget(std::chrono::duration<float>(Clock::now() - started).count());
    }
    if (done) done();
}

}  // namespace engine
