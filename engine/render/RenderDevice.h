// The drawing end of the renderer: SDL2's renderer on the display, opened on first need.
// Every frame is drawn into the screen. When the window (headless: the offscreen window) has
// the screen's size, the screen is the window itself; otherwise it is an offscreen target of
// the screen's size that Present scales into the window. Copying a whole screen into the
// window every frame would cost a software rasteriser as much as the backdrop, and makes it
// finish the frame before the next one can be prepared. Present hands the frame over, which
// makes OpenGL carry out its drawing instead of queueing it, and keeps the renderer at most
// one frame behind.
// A window may lose its pixels once they are shown; a program that reads the screen after
// the last frame (a screenshot at exit) asks for the offscreen screen with KeepShownScreen.
// Geometry is triangles of textured, coloured vertices in target pixels (origin top left, as
// SDL counts), submitted with SDL_RenderGeometry.
// A frame's commands are recorded as they come and carried out when it is shown. A frame
// whose commands are the same as those of the frame shown last (the same targets, viewports,
// clears and triangles, with textures whose pixels have not changed since), on a window of
// the same size that has not been uncovered since, would show the same picture: it is not
// carried out and nothing is presented. Anything that must see the frame's drawing before it
// is shown (a read of pixels, drawing that goes to SDL directly, a texture changed or freed)
// carries out what is recorded first, and that frame is then shown whatever it holds.
// Reads of pixels take rectangles with the origin at the bottom left, as the engine counts.
// Triangles are alpha-blended, or written as they are when the caller knows all they draw is
// fully opaque (the same pixels, without reading the target).
// Where OpenGL is itself a software rasteriser (Mesa's llvmpipe or softpipe), the frame is
// drawn by the device's own compositor for the processor (SoftCompositor) into a picture in
// memory, which is uploaded as one texture and shown; a real GPU keeps drawing through GL. A
// choice made before the device opens can force either path (for tests and benchmarks).
// Reads of pixels read that picture. Drawing that goes to SDL directly (the GUI pass) is
// drawn by GL on top of the picture: the picture is first uploaded into the screen, and the
// rest of that frame is drawn through GL, and read from GL until the next frame starts.
// The device counts what it hands the rasteriser (draw calls, triangles, and when asked the
// pixels blended and written opaque), and can keep a frame's commands for a benchmark to
// replay through SDL alone.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/image/Image.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/FrameFence.h"
#include "engine/render/GpuTexture.h"

struct SDL_Rect;
struct SDL_Texture;

namespace engine {

class RenderTexture;

// The memory layout of SDL_Vertex: a position in target pixels, a colour, a texture coordinate.
struct Vertex2D {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

enum class BlendMode {
    Blend,   // colour = source * source alpha + target * (1 - source alpha)
    Opaque,  // colour = source: for triangles whose every pixel is fully opaque
};

// What the device has handed the rasteriser since the counts were last reset.
struct DrawCounts {
    long long drawCalls = 0;
    long long triangles = 0;
    // The blended triangles' area inside the viewport, in pixels, and likewise for those
    // written without blending (both while CountPixels is on).
    double pixelsBlended = 0.0;
    double pixelsOpaque = 0.0;
    // Wall time the processor's compositor spent drawing, in milliseconds (its path only).
    double composeMs = 0.0;
};

// One command as the device carried it out.
struct DeviceCommand {
    enum class Kind { Target, Viewport, Clear, Draw };
    Kind kind = Kind::Draw;
    GpuTexture* texture = nullptr;       // Target: the target, null for the window; Draw: the texture or null
    std::uint64_t content = 0;           // Draw: the texture's content serial when the command was given
    int x = 0, y = 0, width = 0, height = 0;  // Viewport: SDL's rectangle, origin top left; Target: its size
    Color color;                         // Clear
    std::vector<Vertex2D> vertices;      // Draw
    std::vector<int> indices;            // Draw
    BlendMode blend = BlendMode::Blend;  // Draw
};

enum class RenderPath {
    Auto,      // the processor's compositor when GL is a software rasteriser, GL otherwise
    Gl,        // always GL
    Software,  // always the processor's compositor
};

class SoftCompositor;

class RenderDevice {
public:
    // The path chosen for the device opened next (default Auto).
    static void ChoosePath(RenderPath path);
    // Whether GL's renderer, by its name, draws on the processor.
    static bool IsSoftwareRasteriser(const std::string& rendererName);
    // Whether this frame on draws through the compositor. Switching needs the device to have
    // opened on that path (only then do textures keep their pixels in memory); for a benchmark
    // comparing both paths in one run. Off, it draws through GL.
    bool software() const { return software_; }
    void UseSoftware(bool on);
    // The processor's compositor, once the device has drawn on its path (null before).
    SoftCompositor* compositor() { return compositor_.get(); }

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
    // Triangles; `indices` point into `vertices`, three a triangle.
    void Draw(GpuTexture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
              BlendMode blend = BlendMode::Blend);

    // Copies `source` (origin bottom left) of the active render texture, or of the screen,
    // into `dest` with its corner at (destX, destY). False when nothing could be read.
    bool ReadPixels(Rect source, Image& dest, int destX, int destY);

    // Shows the screen in the window (headless: in the offscreen window nobody sees), unless
    // the frame would look as the last one shown; false then (nothing was drawn).
    bool Present();
    // Hands the commands recorded so far to SDL now, for drawing that goes to SDL directly
    // (the GUI pass); the frame is then shown whatever it holds.
    void Flush();
    // Carries out the commands recorded so far (a texture they draw is about to change).
    void DrawRecorded();
    // The next frame is shown even if it is like the last (the window lost or resized its
    // pixels).
    void Invalidate() { mustShow_ = true; }
    // The screen is drawn at this share of its pixels a side (kMinimumResolutionScale..1,
    // default 1) and scaled up as it is shown: fewer pixels to fill on a slow machine. The
    // screen keeps counting in its own pixels; reads of it are scaled up likewise.
    void SetResolutionScale(float scale);
    float resolutionScale() const { return resolutionScale_; }
    static constexpr float kMinimumResolutionScale = 0.25f;
    // With false every frame is drawn and shown, changed or not (for measuring the drawing).
    void SkipUnchangedFrames(bool skip) { skipUnchanged_ = skip; }
    // Frames shown since the device opened.
    long long framesShown() const { return framesShown_; }
    // Swaps the commands of the frame shown last into `into`, whose old commands the device
    // reuses (for a benchmark's replay, without a copy); the next frame is then shown, as the
    // device no longer knows what the last one held.
    void TakeShownCommands(std::vector<DeviceCommand>& into);
    // Waits until every frame handed over is drawn.
    void Finish() { fence_.Finish(); }
    // With true, draw the screen offscreen from the next frame on even when the window has
    // its size, so that it can still be read after it is shown.
    void KeepShownScreen(bool keep) { keepShownScreen_ = keep; }

    const DrawCounts& counts() const { return counts_; }
    void ResetCounts() { counts_ = {}; }
    // Pixel areas are worked out per triangle, so they are counted only when asked for.
    void CountPixels(bool on) { countPixels_ = on; }
    // Adds the pixel areas of kept commands to `counts`, as CountPixels counts them as they
    // are drawn: for a benchmark that times the frames without the counting.
    static void AddPixelsOf(std::span<const DeviceCommand> commands, DrawCounts& counts);
    // Appends every later command to `into` (null: stop keeping them).
    void KeepCommands(std::vector<DeviceCommand>* into);

private:
    RenderDevice() = default;
    // The offscreen screen, made the screen's size.
    GpuTexture* Screen();
    // A side of the screen, in pixels, as it is drawn at the resolution scale.
    int ScaledSide(int side) const;
    bool ReadScaled(const SDL_Rect& rect, const SoftPicture* picture, std::vector<std::uint8_t>& rgba) const;
    // Whether this frame's screen is the window itself, chosen at the frame's first use of it.
    bool ScreenIsWindow();
    // Draws the screen at the window's size, keeping its proportions.
    void FitScreenToWindow();

    // A new recorded command of that kind to fill in (its slot reused from an earlier frame).
    DeviceCommand& Record(DeviceCommand::Kind kind);
    // Whether this frame's commands are those of the frame shown last, on the same window.
    bool LikeShown() const;
    // Appends the recorded commands not yet kept to the kept list, if any.
    void KeepRecorded();
    // Carries out the recorded commands not yet handed to SDL.
    void CarryOut();
    void Execute(const DeviceCommand& command);
    void ShowScreen();
    // The compositor's picture of the screen, made the size it is drawn at.
    SoftPicture& Picture();
    // The picture in the streaming texture, which is returned.
    SDL_Texture* UploadPicture();
    // Copies `rect` (origin top left) of what is read from into `rgba`.
    bool ReadRect(const SDL_Rect& rect, const SoftPicture* picture, std::uint8_t* rgba) const;

    std::unique_ptr<GpuTexture> screen_;
    bool screenIsWindow_ = false;   // of this frame, or of the last one shown
    bool screenChosen_ = false;     // for this frame
    bool keepShownScreen_ = false;
    FrameFence fence_;  // made once the display's context exists
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    float viewportRight_ = 0, viewportBottom_ = 0;  // the viewport's size in SDL's pixels; it starts at 0, 0
    DrawCounts counts_;
    bool countPixels_ = false;
    std::vector<DeviceCommand>* kept_ = nullptr;
    // This frame's commands: the first `recorded_` slots, of which the first `carriedOut_`
    // are handed to SDL. Slots keep their vectors' memory from frame to frame.
    std::vector<DeviceCommand> frame_;
    std::size_t recorded_ = 0;
    std::size_t carriedOut_ = 0;
    std::size_t keptUpTo_ = 0;
    std::vector<DeviceCommand> shown_;  // the frame shown last: its first `shownCount_` slots
    std::size_t shownCount_ = 0;
    bool shownKnown_ = false;  // false until a frame is shown, and after its commands are taken
    int shownWidth_ = 0, shownHeight_ = 0;  // the window's drawable size when it was shown
    bool mustShow_ = false;
    bool skipUnchanged_ = true;
    float resolutionScale_ = 1.0f;
    long long framesShown_ = 0;
    // The processor's path: whether the device opened on it, whether it draws so now, and
    // whether this frame (or the one shown last, until the next starts) went over to GL for
    // drawing that goes to SDL directly.
    bool softwareAvailable_ = false;
    bool software_ = false;
    bool handedOver_ = false;
    std::unique_ptr<SoftCompositor> compositor_;
    SoftPicture picture_;
    SDL_Texture* upload_ = nullptr;  // the streaming texture the picture is shown through
};

}  // namespace engine
