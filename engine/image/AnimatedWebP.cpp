/*
 * A worker thread, started by the constructor, turns queued pictures into one animated file held
 * in memory. Callers queue frames, then call Finish, wait for done to turn true and take the
 * bytes. The queue, counters, flags and result are shared under one mutex, which the worker lets
 * go while it compresses, so adding a frame does not wait for the encoder.
 */
#include "engine/image/AnimatedWebP.h"

#include <webp/encode.h>
#include <webp/mux.h>

namespace engine {

bool AnimatedWebP::Available() { return true; }

// The worker may run before this constructor returns; worker_ is declared last in the class, so
// every member Run uses is already built.
AnimatedWebP::AnimatedWebP(int width, int height, int quality)
    : width_(width), height_(height), quality_(quality), worker_([this] { Run(); }) {}

AnimatedWebP::~AnimatedWebP() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The lock is released before the join because Run needs the mutex to finish. A frame already
    // being encoded is completed first; those still queued are dropped.
    wake_.notify_all();
    worker_.join();
}

void AnimatedWebP::AddFrame(Image frame, int milliseconds) {
    {
        std::lock_guard lock(mutex_);
        // Frames that arrive after Finish are dropped and not counted.
        if (finishing_) return;
        queue_.push_back({std::move(frame), milliseconds});
        ++added_;
    }
    wake_.notify_all();
}

void AnimatedWebP::Finish() {
    {
        std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    wake_.notify_all();
}

int AnimatedWebP::framesAdded() const {
    std::lock_guard lock(mutex_);
    return added_;
}

int AnimatedWebP::framesEncoded() const {
    std::lock_guard lock(mutex_);
    return encoded_;
}

bool AnimatedWebP::done() const {
    std::lock_guard lock(mutex_);
    return done_;
}

std::vector<std::uint8_t> AnimatedWebP::TakeBytes(std::string& error) {
    std::lock_guard lock(mutex_);
    if (!done_) {
        error = "the animation is not finished";
        return {};
    }
    if (bytes_.empty()) error = error_.empty() ? "no frames" : error_;
    // The bytes are moved out, not copied, so they can be taken only once.
    return std::move(bytes_);
}

// One frame at a time off the queue; the encoder itself is touched by this thread only.
void AnimatedWebP::Run() {
    WebPAnimEncoderOptions options;
    WebPConfig config;
    WebPAnimEncoder* encoder = nullptr;
    if (WebPAnimEncoderOptionsInit(&options) && WebPConfigInit(&config)) {
        // Few keyframes and no search for the smallest sub-frame: the haircut changes a
        // little each frame, so plain differences from the frame before are small already.
        options.kmin = 20;
        options.kmax = 40;
        config.quality = static_cast<float>(quality_);
        config.method = 1;
        config.thread_level = 1;
        encoder = WebPAnimEncoderNew(width_, height_, &options);
    }
    int timestamp = 0;
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || finishing_ || !queue_.empty(); });
        if (stopping_) break;
        // Finish alone does not end the loop: the queue is drained first, whereas stopping_ leaves
        // at once.
        if (queue_.empty() && finishing_) break;
        Frame frame = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        if (encoder) Encode(encoder, frame, timestamp, &config);
        // Each frame is stamped with its start time: durations of 100, 100 and 50 ms give starts
        // 0, 100 and 200, and leave 250 as the end.
        timestamp += frame.milliseconds;
        lock.lock();
        ++encoded_;
    }
    std::vector<std::uint8_t> bytes;
    std::string error = encoder ? "" : "the encoder could not start";
    bool stopped = false;
    {
        std::lock_guard lock(mutex_);
        stopped = stopping_;
    }
    if (encoder && !stopped) {
        WebPData data;
        WebPDataInit(&data);
        // The null frame carries the end time, which is what gives the last picture its duration.
        if (WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr) && WebPAnimEncoderAssemble(encoder, &data)) {
            bytes.assign(data.bytes, data.bytes + data.size);
        } else {
            error = WebPAnimEncoderGetError(encoder);
        }
        WebPDataClear(&data);
    }
    if (encoder) WebPAnimEncoderDelete(encoder);
    std::lock_guard lock(mutex_);
    bytes_ = std::move(bytes);
    // An error recorded by Encode is kept, being nearer the cause. done_ is set under the same
    // lock as the result, so whoever sees it true finds the bytes or the error in place.
    if (error_.empty()) error_ = error;
    done_ = true;
}

// Rows are kept bottom first: the picture reads them from the last row up.
void AnimatedWebP::Encode(void* encoder, const Frame& frame, int timestamp, void* config) {
    const Image& image = frame.image;
    if (image.width != width_ || image.height != height_) {
        std::lock_guard lock(mutex_);
        error_ = "a frame of " + std::to_string(image.width) + "x" + std::to_string(image.height) + " in a picture of " +
                 std::to_string(width_) + "x" + std::to_string(height_);
        return;
    }
    WebPPicture picture;
    if (!WebPPictureInit(&picture)) return;
    picture.use_argb = 1;
    picture.width = width_;
    picture.height = height_;
    const std::uint8_t* top = image.Row(height_ - 1);
    // For a 2x3 RGB image a row is 6 bytes: reading starts at offset 12 and steps by -6 through 6
    // to 0.
    const int stride = -image.rowBytes();
    const bool imported = image.format == PixelFormat::RGBA32 ? WebPPictureImportRGBA(&picture, top, stride)
                                                             : WebPPictureImportRGB(&picture, top, stride);
    auto* animation = static_cast<WebPAnimEncoder*>(encoder);
    if (!imported || !WebPAnimEncoderAdd(animation, &picture, timestamp, static_cast<WebPConfig*>(config))) {
        std::lock_guard lock(mutex_);
        if (error_.empty()) error_ = imported ? WebPAnimEncoderGetError(animation) : "a frame could not be read";
    }
    WebPPictureFree(&picture);
}

}  // namespace engine
