// Opens a scene straight onto grooming, the way the barber page does once a head is chosen:
// the barber page counts as the page in front, the cameras come on and the wool is set up.
// It stands in for the pages in scenes that have none (the grooming scene, benchmarks).
#pragma once

#include "engine/scene/Component.h"

namespace game {

class GroomingStage final : public engine::Component {
public:
    void Start() override;
};

}  // namespace game
