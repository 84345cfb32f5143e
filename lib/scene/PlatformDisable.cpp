/*
 * Applies the Android flag once at start by setting the object's active state.
 */
#include "lib/scene/PlatformDisable.h"

#include "engine/application/Application.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"

namespace lib {

REGISTER_COMPONENT(PlatformDisable) {
    d.Field("disableOnAndroid", &PlatformDisable::disableOnAndroid);
    d.Field("disableOnIOS", &PlatformDisable::disableOnIOS);
    d.Field("disableOnWP8", &PlatformDisable::disableOnWP8);
    d.Field("disableOnWebPlayer", &PlatformDisable::disableOnWebPlayer);
    d.Field("disableOnStandalone", &PlatformDisable::disableOnStandalone);
}

void PlatformDisable::Start() {
    if (engine::Application::platform() != engine::Platform::Android) return;
    if (disableOnAndroid) disabled = true;
    // Runs on Android whatever the flag says, so with disableOnAndroid unset this call switches
    // the object on, even if something had switched it off before.
    gameObject()->SetActive(!disabled);
}

}  // namespace lib
