// Keeps the renderer at most one frame behind the program. OpenGL may queue frames and
// carry them out later; a software rasteriser on a busy machine then holds many frames at
// once, and memory and latency grow with the queue. After each frame is handed over, the
// fence waits until the frame before it is finished, so one frame is drawn while the next
// is prepared. Uses OpenGL's sync objects where the context has them, glFinish otherwise.
#pragma once

#include <memory>

namespace engine {

class FrameFence {
public:
    FrameFence();
    ~FrameFence();
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;

    // Call with the display's context current, after the frame's commands are handed to OpenGL.
    void FrameSubmitted();
    // Waits until everything handed to OpenGL so far is drawn.
    void Finish();

private:
    struct Functions;
    std::unique_ptr<const Functions> gl_;
    void* previous_ = nullptr;  // the sync object of the frame before, or null
};

}  // namespace engine
