// A copy of one platform touch for one frame, as the touch tracker keeps it.
#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace lib {

struct TouchClone {
    engine::TouchPhase phase = engine::TouchPhase::Began;
    engine::Vector2 position;  // screen pixels, origin bottom-left
    int fingerID = 0;          // the platform's finger identifier, 0..9 when recorded
};

}  // namespace lib
