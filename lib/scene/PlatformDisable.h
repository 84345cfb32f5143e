// At start on Android, switches its object off when disableOnAndroid is set (and on
// otherwise). The flags for the other platforms are kept for the scenes that set them; this
// build acts on none of them, so on every other platform the object is left as it is.
#pragma once

#include "engine/scene/Component.h"

namespace lib {

class PlatformDisable final : public engine::Component {
public:
    bool disableOnAndroid = false;
    bool disableOnIOS = false;
    bool disableOnWP8 = false;
    bool disableOnWebPlayer = false;
    bool disableOnStandalone = false;

    void Start() override;

private:
    bool disabled = false;
};

}  // namespace lib
