// An animated WebP picture (libwebp's animation encoder), made frame by frame on a thread of
// its own so the game keeps drawing while it encodes: frames are handed over as they are
// made, the file is assembled once the last one is in. Frames are lossy at `quality` (0-100);
// each is kept on screen for the time it was given. The browser build has no encoder
// (Available() is false there and nothing is made).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/image/Image.h"

namespace engine {

class AnimatedWebP {
public:
    static constexpr int kDefaultQuality = 70;

    // Whether this build can make animated pictures.
    static bool Available();

    AnimatedWebP(int width, int height, int quality = kDefaultQuality);
    // Stops the encoding (a picture not finished is dropped) and waits for the thread.
    ~AnimatedWebP();
    AnimatedWebP(const AnimatedWebP&) = delete;
    AnimatedWebP& operator=(const AnimatedWebP&) = delete;

    // Queues a frame of the picture's size (RGB or RGBA), shown for `milliseconds`.
    void AddFrame(Image frame, int milliseconds);
    // No more frames: the file is assembled after the last.
    void Finish();

    int framesAdded() const;    // frames handed over so far
    int framesEncoded() const;  // of those, frames the encoder has taken in
    bool done() const;          // assembled (or failed) after Finish
    // Once done: the file's bytes, or empty with the reason.
    std::vector<std::uint8_t> TakeBytes(std::string& error);

private:
    struct Frame {
        Image image;
        int milliseconds = 0;
    };
    void Run();
    void Encode(void* encoder, const Frame& frame, int timestamp, void* config);

    const int width_, height_, quality_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Frame> queue_;
    int added_ = 0;
    int encoded_ = 0;
    bool finishing_ = false;
    bool stopping_ = false;
    bool done_ = false;
    std::vector<std::uint8_t> bytes_;
    std::string error_;
    std::thread worker_;
};

}  // namespace engine
