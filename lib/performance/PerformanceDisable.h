// Switches its object off while the quality level in force is cheaper than it can stand:
// the object is active exactly when `disableOnQualityLevel` >= Performance::quality(), and
// comes back when the level falls again. Its first check starts the performance monitor.
// It keeps its registration on the bus while its object is off (until it is destroyed).
#pragma once

#include "engine/scene/Component.h"

namespace lib {

class PerformanceDisable final : public engine::Component {
public:
    int disableOnQualityLevel = 1;  // the cheapest level (1..lowestQuality) at which the object stays on

    void OnPerformanceChange();

    void Start() override;
    void OnDestroy() override;
};

}  // namespace lib
