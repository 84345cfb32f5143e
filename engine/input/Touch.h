// One finger on the screen for one frame, as the input module reports it.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;         // stable while the finger stays down; ids are reused afterwards
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;         // screen pixels, origin bottom-left
    Vector2 deltaPosition;    // pixels moved since the last frame
};

}  // namespace engine
