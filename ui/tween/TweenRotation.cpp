/*
 * Blends each Euler angle separately, not along the shortest turn, so 0 to 360 makes one full
 * turn.
 */
#include "ui/tween/TweenRotation.h"

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"

namespace ui {

REGISTER_COMPONENT(TweenRotation) {
    d.Base<UITweener>();
    d.Field("from", &TweenRotation::from);
    d.Field("to", &TweenRotation::to);
}

void TweenRotation::Apply(float eased) { transform()->SetLocalEulerAngles(engine::Vector3::LerpUnclamped(from, to, eased)); }

}  // namespace ui
