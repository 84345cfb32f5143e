/*
 * Shows the page's camera stream in an unseen video element and hands its frames to the engine as
 * images. The JavaScript pieces share one page object, Module.woolCamera, which holds the stream,
 * video, canvas and time of the last frame read. Start must succeed before TakeFrame yields
 * anything; each take first asks for a new frame's size, then allocates the image and copies the
 * pixels in.
 */
#include "engine/camera/BrowserCamera.h"

#include <emscripten.h>

#include <cstdint>

namespace engine {
namespace {

// Plays the allowed stream in a video element the page never shows; 0 when there is none.
EM_JS(int, StartVideo, (), {
    const camera = Module.woolCamera;
    if (!camera || !camera.stream) return 0;
    if (!camera.video) {
        camera.video = document.createElement("video");
        // Browsers commonly let a muted video start without a user gesture.
        camera.video.muted = true;
        camera.video.playsInline = true;
        camera.canvas = document.createElement("canvas");
        // No playback time is negative, so the first frame counts as new.
        camera.lastTime = -1;
    }
    camera.video.srcObject = camera.stream;
    camera.video.play().catch((error) => console.warn("woolgame: the camera's picture does not play: " + error.message));
    return 1;
});

// Only pauses: stream and elements stay on the page, and a later Start uses them again.
EM_JS(void, StopVideo, (), {
    const camera = Module.woolCamera;
    if (camera && camera.video) camera.video.pause();
});

// The size of the newest frame not read yet, scaled to fit the requested size; 0 when none.
EM_JS(int, NewFrameSize, (int maxWidth, int maxHeight, int* width, int* height), {
    const camera = Module.woolCamera;
    const video = camera && camera.video;
    if (!video || video.readyState < 2 || video.videoWidth === 0 || video.currentTime === camera.lastTime) return 0;
    const scale = Math.min(1, maxWidth / video.videoWidth, maxHeight / video.videoHeight);
    HEAP32[width >> 2] = Math.max(1, Math.round(video.videoWidth * scale));
    HEAP32[height >> 2] = Math.max(1, Math.round(video.videoHeight * scale));
    return 1;
});

// Draws the frame upside down, so that the rows come bottom first, and copies its pixels.
EM_JS(void, ReadFrame, (std::uint8_t* pixels, int width, int height), {
    const camera = Module.woolCamera;
    const canvas = camera.canvas;
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext("2d", {willReadFrequently: true});
    context.setTransform(1, 0, 0, -1, 0, height);
    context.drawImage(camera.video, 0, 0, width, height);
    HEAPU8.set(context.getImageData(0, 0, width, height).data, pixels);
    camera.lastTime = camera.video.currentTime;
});

}  // namespace

BrowserCamera::BrowserCamera(int requestedWidth, int requestedHeight)
    : requestedWidth_(requestedWidth > 0 ? requestedWidth : 640),
      requestedHeight_(requestedHeight > 0 ? requestedHeight : 480) {}

BrowserCamera::~BrowserCamera() { Stop(); }

bool BrowserCamera::Start(std::string& error) {
    started_ = StartVideo() != 0;
    if (!started_) error = "the browser gave no camera stream";
    return started_;
}

// The flag keeps a source that never started from pausing the video, which belongs to the whole
// page.
void BrowserCamera::Stop() {
    if (started_) StopVideo();
    started_ = false;
}

std::optional<Image> BrowserCamera::TakeFrame() {
    int width = 0;
    int height = 0;
    // A 1280 x 720 video asked for at 640 x 480 scales by min(1, 0.5, 0.67) = 0.5 and gives 640 x
    // 360.
    if (!started_ || NewFrameSize(requestedWidth_, requestedHeight_, &width, &height) == 0) return std::nullopt;
    Image frame(width, height, PixelFormat::RGBA32);
    ReadFrame(frame.pixels.data(), width, height);
    return frame;
}

}  // namespace engine
