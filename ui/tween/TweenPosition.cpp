/*
 * Sets the local position from the eased factor, unclamped: an eased 1.1 lands a tenth of the way
 * past `to`.
 */
#include "ui/tween/TweenPosition.h"

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"

namespace ui {

REGISTER_COMPONENT(TweenPosition) {
    d.Base<UITweener>();
    d.Field("from", &TweenPosition::from);
    d.Field("to", &TweenPosition::to);
}

void TweenPosition::Apply(float eased) { transform()->SetLocalPosition(engine::Vector3::LerpUnclamped(from, to, eased)); }

}  // namespace ui
