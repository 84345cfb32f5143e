// What the game gives up on a slow machine, step by step, to hold 30 frames a second. The
// frame-rate monitor (lib Performance) starts with the game: a scene whose frames stay under
// 30 a second steps its quality level down, and one that keeps to 55 or more for about ten
// seconds steps it back up. Each level sets the drawing's quality: first fewer particles,
// then the wool drawn crisp rather than smoothed, then ever fewer pixels drawn for the
// picture (scaled up as it is shown): the overlapping wool's pixels are what a frame costs
// most on a machine without a GPU. Level 1 is full quality.
#pragma once

#include "engine/render/RenderSystem.h"

namespace game {

// What one level of quality keeps.
struct QualityLevel {
    engine::RenderQuality drawing;
    bool smoothWool = true;  // the wool's pictures smoothed as they turn (HairManager::SetSmoothWool)
};

class QualitySteps {
public:
    static constexpr int kHeldFrameRate = 30;      // frames a second the steps down hold
    static constexpr int kRoomFrameRate = 55;      // frames a second with room to step back up
    static constexpr int kRoomSegments = 120;      // segments (of 5 frames) with room before a step up

    // Tunes and starts the monitor and applies the level in force.
    static void Start();
    // Sets the drawing's quality and the wool's for the monitor's level in force.
    static void Apply();
    // What a level keeps (1 full .. Levels() cheapest; others are clamped).
    static QualityLevel AtLevel(int level);
    static int Levels();
};

}  // namespace game
