// Whether a scene object still lives, shared by everything that holds on to it: the object
// clears it as it goes, and a holder reads it without touching the object, which may be gone.
#pragma once

namespace engine {

struct ObjectLife {
    bool alive = true;
};

}  // namespace engine
