/*
 * Polls the playing feeds at the start of each frame, then answers waiting permission questions.
 * Feeds are held as plain pointers, so each must be removed before it is destroyed.
 */
#include "engine/camera/CameraModule.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/camera/CameraAccess.h"
#include "engine/camera/WebCamTexture.h"

namespace engine {

ENGINE_MODULE(CameraModule, 830);

CameraModule::CameraModule(Engine& engine) : engine_(engine) {}

CameraModule* CameraModule::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<CameraModule>() : nullptr;
}

// A feed added twice is kept once, so it is polled once per frame.
void CameraModule::AddFeed(WebCamTexture& feed) {
    if (std::find(feeds_.begin(), feeds_.end(), &feed) == feeds_.end()) feeds_.push_back(&feed);
}

void CameraModule::RemoveFeed(WebCamTexture& feed) { std::erase(feeds_, &feed); }

void CameraModule::AskPermission(std::function<void(bool)> answered) {
    pendingQuestions_.push_back(std::move(answered));
}

void CameraModule::BeginFrame() {
    const long frame = engine_.time().frameCount;
    // A feed may stop (and leave the list) while it polls.
    for (WebCamTexture* feed : std::vector<WebCamTexture*>(feeds_)) feed->Poll(frame);

    if (pendingQuestions_.empty()) return;
    // Repeated every frame while questions wait; an answer still pending leaves them queued for
    // the next frame.
    CameraAccess::Ask(engine_.options().device.denyCamera);
    const CameraAccess::Answer answer = CameraAccess::Current();
    if (answer == CameraAccess::Answer::Pending) return;  // the user has not answered yet
    const bool granted = answer == CameraAccess::Answer::Granted;
    // The queue is emptied before the callbacks run, so a question asked from inside one waits for
    // the next frame.
    for (auto& answered : std::exchange(pendingQuestions_, {})) {
        if (answered) answered(granted);
    }
}

}  // namespace engine
