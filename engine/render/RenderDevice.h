// The drawing end of the renderer: SDL2's renderer on the display, opened on first need.
// Every frame is drawn into the screen, an offscreen target of the screen's size; with a
// window, Present shows it there; headless, Present hands the frame to the offscreen window
// the same way, which makes OpenGL carry out the frame's drawing instead of queueing it.
// Geometry is triangles of textured, coloured vertices in target pixels (origin top left, as
// SDL counts), submitted with SDL_RenderGeometry.
// Reads of pixels take rectangles with the origin at the bottom left, as the engine counts.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/image/Image.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/GpuTexture.h"

namespace engine {

class RenderTexture;

// The memory layout of SDL_Vertex: a position in target pixels, a colour, a texture coordinate.
struct Vertex2D {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

class RenderDevice {
public:
    // The device, opening the display (headless when the application is) on first use.
    // Null when it cannot be opened: one console line the first time, nothing drawn after.
    static RenderDevice* Acquire();
    // The device if it is open, without opening it.
    static RenderDevice* Current();

    // Draw into a render texture, or with null into the screen (made the screen's size).
    // False when the target cannot be made.
    bool BindTarget(RenderTexture* target);
    int targetWidth() const { return targetWidth_; }
    int targetHeight() const { return targetHeight_; }
    // The part of the target drawn into, in pixels with the origin at the bottom left.
    void SetViewport(int x, int y, int width, int height);
    // Fills the viewport with the colour, alpha included (no blending).
    void Clear(Color color);
    void ClearTarget(GpuTexture& target);
    // Alpha-blended triangles; `indices` point into `vertices`, three a triangle.
    void Draw(GpuTexture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices);

    // Copies `source` (origin bottom left) of the active render texture, or of the screen,
    // into `dest` with its corner at (destX, destY). False when nothing could be read.
    bool ReadPixels(Rect source, Image& dest, int destX, int destY);

    // Shows the screen in the window (headless: in the offscreen window nobody sees).
    void Present();

private:
    RenderDevice() = default;
    GpuTexture* Screen();

    std::unique_ptr<GpuTexture> screen_;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
};

}  // namespace engine
