#include "game/shell/flow/QualitySteps.h"

#include <algorithm>
#include <iterator>

#include "lib/events/Events.h"
#include "lib/performance/Performance.h"

namespace game {

namespace {

// Level 1 .. 5: particles go first (cheap to give up), then the picture's resolution, which
// sets the cost of every blended pixel of the wool.
constexpr engine::RenderQuality kLevels[] = {
    {1.0f, 1.0f}, {1.0f, 0.5f}, {0.75f, 0.5f}, {0.6f, 0.25f}, {0.5f, 0.0f},
};

}  // namespace

engine::RenderQuality QualitySteps::AtLevel(int level) {
    const int last = static_cast<int>(std::size(kLevels));
    return kLevels[std::clamp(level, 1, last) - 1];
}

void QualitySteps::Start() {
    lib::Performance::fpsLowLimit = kHeldFrameRate;
    lib::Performance::fpsHighLimit = kRoomFrameRate;
    lib::Performance::fpsHighSegments = kRoomSegments;
    lib::Performance::lowestQuality = static_cast<int>(std::size(kLevels));
    lib::Events::Listen(lib::Performance::EVENT_PERFORMANCE_CHANGED, lib::Action::Of(&QualitySteps::Apply, "Apply"),
                        false);
    lib::Performance::Init();
    Apply();
}

void QualitySteps::Apply() {
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) {
        render->SetQuality(AtLevel(lib::Performance::quality()));
    }
}

}  // namespace game
