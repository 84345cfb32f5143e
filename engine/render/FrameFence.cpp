/*
 * Looks up OpenGL entry points through SDL when a fence is built, then holds back each submission
 * until the previous frame's sync object signals. That object is deleted and a new one takes its
 * place, so at most one is held between calls.
 */
#include "engine/render/FrameFence.h"

#include <SDL2/SDL.h>

#include <cstdint>

namespace engine {

namespace {

// OpenGL's names, declared here so that no OpenGL header is needed.
constexpr unsigned kSyncGpuCommandsComplete = 0x9117;  // GL_SYNC_GPU_COMMANDS_COMPLETE
constexpr unsigned kSyncFlushCommandsBit = 0x1;        // GL_SYNC_FLUSH_COMMANDS_BIT
constexpr unsigned kTimeoutExpired = 0x911B;           // GL_TIMEOUT_EXPIRED
constexpr std::uint64_t kWaitStepNs = 100'000'000;     // one wait's length, 0.1 s; waits repeat until done

template <class Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

struct FrameFence::Functions {
    void* (*fenceSync)(unsigned condition, unsigned flags) = Find<void* (*)(unsigned, unsigned)>("glFenceSync");
    unsigned (*clientWaitSync)(void* sync, unsigned flags, std::uint64_t timeout) =
        Find<unsigned (*)(void*, unsigned, std::uint64_t)>("glClientWaitSync");
    void (*deleteSync)(void* sync) = Find<void (*)(void*)>("glDeleteSync");
    void (*finish)() = Find<void (*)()>("glFinish");

    bool hasSync() const { return fenceSync && clientWaitSync && deleteSync; }
};

FrameFence::FrameFence() : gl_(std::make_unique<const Functions>()) {}

FrameFence::~FrameFence() {
    // Only set where hasSync() held, so deleteSync is not null here.
    if (previous_) gl_->deleteSync(previous_);
}

void FrameFence::FrameSubmitted() {
    if (!gl_->hasSync()) {
        if (gl_->finish) gl_->finish();
        return;
    }
    if (previous_) {
        // Only a timeout repeats the wait; a failed wait also ends the loop. The flush bit keeps
        // the fence from sitting unsent while this waits for it.
        while (gl_->clientWaitSync(previous_, kSyncFlushCommandsBit, kWaitStepNs) == kTimeoutExpired) {
        }
        gl_->deleteSync(previous_);
    }
    // Placed behind this frame's commands, for the next call to wait on.
    previous_ = gl_->fenceSync(kSyncGpuCommandsComplete, 0);
}

void FrameFence::Finish() {
    if (gl_->finish) gl_->finish();
}

}  // namespace engine
