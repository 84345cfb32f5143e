// Shows the one direct child whose name is the current language code ("en", "fr", ...) and
// hides the others, for pictures that carry text. It refreshes at creation and at every
// language change; until the translator has started no child is shown, and a language
// without a child shows none.
#pragma once

#include "engine/scene/Component.h"

namespace lib {

class GfxTranslate : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Refresh();
};

}  // namespace lib
