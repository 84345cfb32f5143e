/*
 * Listeners sit in one map and are called in the order they were added. Each event goes to a
 * snapshot, so one removed mid-dispatch still gets that event and one added waits for the next.
 */
#include "engine/platform/PlatformEvents.h"

#include <map>

namespace engine {

static std::map<int, PlatformEvents::Listener>& Listeners() {
    static std::map<int, PlatformEvents::Listener> listeners;
    return listeners;
}

int PlatformEvents::AddListener(Listener listener) {
    static int next = 1;
    Listeners()[next] = std::move(listener);
    return next++;
}

void PlatformEvents::RemoveListener(int id) { Listeners().erase(id); }

void PlatformEvents::Dispatch(const SDL_Event& event) {
    const auto listeners = Listeners();  // a listener may remove itself
    for (const auto& [id, listener] : listeners) listener(event);
}

}  // namespace engine
