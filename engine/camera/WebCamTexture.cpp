/*
 * Connects a camera source to a texture. Play opens and starts the source, then registers with the
 * camera module, which calls Poll each frame until Stop takes the feed off its list. The source
 * pointer doubles as the playing state, so Play and Stop may be repeated without effect.
 */
#include "engine/camera/WebCamTexture.h"

#include <cstring>

#include "engine/camera/CameraDevices.h"
#include "engine/camera/CameraModule.h"
#include "engine/camera/CameraSource.h"
#include "engine/core/Console.h"

namespace engine {

WebCamTexture::WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight, int requestedFPS)
    : Texture(kPlaceholderSize, kPlaceholderSize),
      deviceName_(std::move(deviceName)),
      requestedWidth_(requestedWidth),
      requestedHeight_(requestedHeight),
      requestedFPS_(requestedFPS) {}

WebCamTexture::~WebCamTexture() { Stop(); }

std::vector<WebCamDevice> WebCamTexture::devices() { return CameraDevices::List(); }

void WebCamTexture::Play() {
    if (source_) return;
    CameraModule* cameras = CameraModule::Current();
    if (!cameras) {
        Console::LogError("WebCamTexture: no engine is running to play " + deviceName_);
        return;
    }
    std::unique_ptr<CameraSource> source =
        CameraDevices::Open(deviceName_, requestedWidth_, requestedHeight_, requestedFPS_);
    std::string error;
    if (!source) return;
    if (!source->Start(error)) {
        Console::LogWarning("WebCamTexture: " + error);
        return;
    }
    // Kept only once started, so a failed Play leaves the feed idle and it can be tried again.
    source_ = std::move(source);
    cameras->AddFeed(*this);
}

void WebCamTexture::Stop() {
    if (!source_) return;
    source_->Stop();
    source_.reset();
    if (CameraModule* cameras = CameraModule::Current()) cameras->RemoveFeed(*this);
}

void WebCamTexture::Poll(long frame) {
    // Set before any return, so a frame without a new picture compares unequal to the last update.
    currentFrame_ = frame;
    if (std::string error = source_->TakeError(); !error.empty()) {
        Console::LogWarning("WebCamTexture: " + error);
        // Stop destroys the source, so Poll must return before touching it again.
        Stop();
        return;
    }
    std::optional<Image> picture = source_->TakeFrame();
    if (!picture || picture->format != PixelFormat::RGBA32) return;
    // The first 640 x 480 picture replaces the 16 x 16 placeholder; later ones of that size reuse
    // the texture.
    if (width() != picture->width || height() != picture->height || format() != PixelFormat::RGBA32) {
        Reinitialize(picture->width, picture->height, PixelFormat::RGBA32);
    }
    std::vector<Color32> pixels(static_cast<std::size_t>(picture->width) * picture->height);
    // Copies raw bytes, so Color32 must match the image's four-byte RGBA layout.
    std::memcpy(pixels.data(), picture->pixels.data(), picture->pixels.size());
    SetPixels32(pixels);
    Apply();
    updatedFrame_ = frame;
}

}  // namespace engine
