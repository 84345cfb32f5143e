/*
 * Reads the device's country once, when the component starts, and gives the two children opposite
 * active states; a child that FindChild does not return is simply skipped.
 */
#include "game/shell/base/ShowHideUS.h"

#include "engine/reflect/TypeDescription.h"
#include "lib/platform/objects/ExtendSceneObject.h"
#include "lib/platform/native/Native.h"

namespace game {

REGISTER_COMPONENT(ShowHideUS) {}

void ShowHideUS::Start() {
    const bool us = lib::Native::GetCountryCode() == "US";
    if (engine::GameObject* child = lib::ExtendSceneObject::FindChild(gameObject(), "US")) child->SetActive(us);
    if (engine::GameObject* child = lib::ExtendSceneObject::FindChild(gameObject(), "NonUS")) child->SetActive(!us);
}

}  // namespace game
