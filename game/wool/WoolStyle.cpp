/*
 * Registers the style's fields by name and draws a picture's random turn.
 */
#include "game/wool/WoolStyle.h"

#include "engine/math/Random.h"
#include "engine/reflect/TypeDescription.h"

namespace game {

REGISTER_COMPONENT(WoolStyle) {
    d.Field("wool", &WoolStyle::wool);
    d.Field("shape", &WoolStyle::shape);
    d.Field("lengthScale", &WoolStyle::lengthScale);
    d.Field("colour", &WoolStyle::colour);
    d.Field("spin", &WoolStyle::spin);
}

// Centred on upright: a spin of 90 gives -45 to 45 degrees.
float WoolStyle::PickSpin() const { return engine::Random::Range(-0.5f * spin, 0.5f * spin); }

}  // namespace game
