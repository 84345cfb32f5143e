// A sprite's tint channels as animated properties: "SpriteRenderer.color.r|g|b|a".
#include "engine/animation/AnimatedProperties.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// Each registrar ties a property name to a setter during static initialisation, and a clip's curve
// must spell that name exactly. A setter writes one channel and leaves the other three alone, so a
// curve on color.a fades the sprite without changing its tint. Values are stored unclamped.
static const AnimatedPropertyRegistrar<SpriteRenderer> red("SpriteRenderer.color.r",
                                                           [](SpriteRenderer& s, float v) { s.color.r = v; });
static const AnimatedPropertyRegistrar<SpriteRenderer> green("SpriteRenderer.color.g",
                                                             [](SpriteRenderer& s, float v) { s.color.g = v; });
static const AnimatedPropertyRegistrar<SpriteRenderer> blue("SpriteRenderer.color.b",
                                                            [](SpriteRenderer& s, float v) { s.color.b = v; });
static const AnimatedPropertyRegistrar<SpriteRenderer> alpha("SpriteRenderer.color.a",
                                                             [](SpriteRenderer& s, float v) { s.color.a = v; });

}  // namespace engine
