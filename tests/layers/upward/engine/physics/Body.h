// An engine header that reaches up into the game: the layer rule must refuse it.
#pragma once

#include "engine/math/Vector2.h"
#include "game/wool/Tuft.h"
