// A texture that cameras draw into instead of the screen. While one is active, screen
// captures (Texture::ReadPixels) read from it.
#pragma once

#include <memory>

#include "engine/render/GpuTexture.h"

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // The target reads come from; null means the screen.
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);

    // The renderer's target, made on first use; null when nothing renders.
    GpuTexture* Target();
    // Drops the contents (the target is made again, cleared, when next drawn into).
    void DiscardContents();

private:
    int width_;
    int height_;
    std::unique_ptr<GpuTexture> target_;
};

}  // namespace engine
