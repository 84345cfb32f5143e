#include "game/shell/flow/QualitySteps.h"

#include <algorithm>
#include <iterator>

#include "lib/events/Events.h"
#include "game/wool/HairManager.h"
#include "lib/performance/Performance.h"

namespace game {

namespace {

// Level 1 .. 6: particles go first (cheap to give up), then the wool's smoothing (its edges
// a little rougher), then the picture's resolution, which sets the cost of every blended
// pixel of the wool but blurs the whole page.
constexpr QualityLevel kLevels[] = {
    {{1.0f, 1.0f}, true},  {{1.0f, 0.5f}, true},   {{1.0f, 0.5f}, false},
    {{0.75f, 0.5f}, false}, {{0.6f, 0.25f}, false}, {{0.5f, 0.0f}, false},
};

}  // namespace

QualityLevel QualitySteps::AtLevel(int level) { return kLevels[std::clamp(level, 1, Levels()) - 1]; }

int QualitySteps::Levels() { return static_cast<int>(std::size(kLevels)); }

void QualitySteps::Start() {
    lib::Performance::fpsLowLimit = kHeldFrameRate;
    lib::Performance::fpsHighLimit = kRoomFrameRate;
    lib::Performance::fpsHighSegments = kRoomSegments;
    lib::Performance::lowestQuality = Levels();
    lib::Events::Listen(lib::Performance::EVENT_PERFORMANCE_CHANGED, lib::Action::Of(&QualitySteps::Apply, "Apply"),
                        false);
    lib::Performance::Init();
    Apply();
}

void QualitySteps::Apply() {
    const QualityLevel level = AtLevel(lib::Performance::quality());
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) render->SetQuality(level.drawing);
    if (HairManager::sInst) HairManager::sInst->SetSmoothWool(level.smoothWool);
}

}  // namespace game
