/*
 * Eases along half a cosine wave: 0.25 gives about 0.146, 0.5 gives 0.5; lerp is not clamped.
 */
#include "game/tools/Tools.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace game {

float Tools::SmoothLerp(float lerp) { return 0.5f - std::cos(lerp * engine::Mathf::PI) * 0.5f; }

}  // namespace game
