// An engine file reaching sideways to another room on its own floor, and down to a lower one:
// the first is refused, the second is fine.
#pragma once

#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
