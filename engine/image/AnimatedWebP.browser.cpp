// The browser build leaves the animation encoder out: the browser's own libraries hold no
// libwebp, and the game offers no time-lapse there. Nothing is made; TakeBytes says why.
#include "engine/image/AnimatedWebP.h"

namespace engine {

bool AnimatedWebP::Available() { return false; }

AnimatedWebP::AnimatedWebP(int width, int height, int quality) : width_(width), height_(height), quality_(quality) {
    done_ = true;
    error_ = "this build makes no animated pictures";
}

AnimatedWebP::~AnimatedWebP() = default;

void AnimatedWebP::AddFrame(Image, int) {}
void AnimatedWebP::Finish() {}
int AnimatedWebP::framesAdded() const { return 0; }
int AnimatedWebP::framesEncoded() const { return 0; }
bool AnimatedWebP::done() const { return true; }

std::vector<std::uint8_t> AnimatedWebP::TakeBytes(std::string& error) {
    error = error_;
    return {};
}

void AnimatedWebP::Run() {}
void AnimatedWebP::Encode(void*, const Frame&, int, void*) {}

}  // namespace engine
