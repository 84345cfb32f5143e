/*
 * Sets the local scale from the eased factor, unclamped: from 1 to 2, an eased 1.1 gives 2.1.
 */
#include "ui/tween/TweenScale.h"

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"

namespace ui {

REGISTER_COMPONENT(TweenScale) {
    d.Base<UITweener>();
    d.Field("from", &TweenScale::from);
    d.Field("to", &TweenScale::to);
}

void TweenScale::Apply(float eased) { transform()->SetLocalScale(engine::Vector3::LerpUnclamped(from, to, eased)); }

}  // namespace ui
