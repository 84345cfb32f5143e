#include "engine/render/FrameFence.h"

namespace engine {

// The browser hands each frame to its compositor at the end of the animation frame and starts
// the next only after that, so frames never queue up: there is nothing to wait for (and
// WebGL may not wait on the GPU at all).
struct FrameFence::Functions {};

FrameFence::FrameFence() = default;
FrameFence::~FrameFence() = default;

void FrameFence::FrameSubmitted() {}

// What was handed to WebGL is drawn by the time the page is composited; a page cannot wait
// for the GPU itself.
void FrameFence::Finish() {}

}  // namespace engine
