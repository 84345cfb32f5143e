/*
 * An offscreen target whose GPU side is created and cleared on demand, plus the one global pointer
 * that says which target reads come from.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/RenderDevice.h"

namespace engine {

namespace {
RenderTexture* activeTarget = nullptr;
}

RenderTexture::RenderTexture(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

RenderTexture::~RenderTexture() {
    // Without this, active() would hand out a pointer to a destroyed object.
    if (activeTarget == this) activeTarget = nullptr;
}

RenderTexture* RenderTexture::active() { return activeTarget; }

void RenderTexture::SetActive(RenderTexture* target) { activeTarget = target; }

GpuTexture* RenderTexture::Target() {
    // A failed creation leaves target_ null, so the next call tries again.
    if (!target_ && RenderDevice::Acquire()) {
        target_.reset(GpuTexture::Create(width_, height_, PixelFormat::RGBA32, true));
        if (target_) RenderDevice::Current()->ClearTarget(*target_);
    }
    return target_.get();
}

void RenderTexture::DiscardContents() { target_.reset(); }

}  // namespace engine
