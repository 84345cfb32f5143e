/*
 * Registers the marker components and their fields, and gives HandlerRef its starting handler.
 */
#include "lib/scene/Markers.h"

#include "engine/reflect/TypeDescription.h"

namespace lib {

REGISTER_COMPONENT(Comment) { d.Field("comment", &Comment::comment); }

REGISTER_COMPONENT(HandlerRef) { d.Field("handler", &HandlerRef::handlerObject); }

REGISTER_COMPONENT(RadioGroup) { d.Field("group", &RadioGroup::group); }

REGISTER_COMPONENT(CountsAsUI) {}

void HandlerRef::Awake() {
    // A handler given through SetHandler before this point is kept over the scene's field.
    if (handlerObject && !handler_) handler_ = handlerObject.Get();
}

}  // namespace lib

REGISTER_COMPONENT(SceneObjectRenderLayer) {}

REGISTER_COMPONENT(ParticleRenderLayer) {}
