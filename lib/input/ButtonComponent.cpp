/*
 * Passes a UI button's click to the default handler and then to the view's own, both held as
 * replaceable functions that receive the clicked object.
 */
#include "lib/input/ButtonComponent.h"

#include "engine/core/ServiceResets.h"
#include "engine/reflect/TypeDescription.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/input/Touches.h"
#include "lib/platform/objects/SceneObjects.h"

namespace lib {

REGISTER_COMPONENT(ButtonComponent) {}

namespace {
const engine::ServiceResetRegistrar resetDefaultHandler("ButtonComponent",
                                                        [] { ButtonComponent::DefaultClickHandler = nullptr; });
}  // namespace

void ButtonComponent::OnClick() {
    if (Touches::isOverQuickGUI) return;
    // Runs before the null check below, so a button without its own handler still triggers it.
    if (DefaultClickHandler) DefaultClickHandler(gameObject());
    if (clickHandler) {
        clickHandler(gameObject());
        return;
    }
    DevLog::Log("ButtonComponent: " + SceneObjects::FullPath(gameObject()) + " clicked but handler is null");
}

}  // namespace lib
