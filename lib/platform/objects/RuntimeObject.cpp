/*
 * Looks the object up silently, since finding none is an expected case, and creates one only then.
 */
#include "lib/platform/objects/RuntimeObject.h"

#include <string>

#include "lib/platform/objects/SceneObjects.h"

namespace lib {

engine::GameObject& FindOrCreatePersistentObject(std::string_view name) {
    engine::GameObject* object = SceneObjects::FindAnywhere(name, true);
    if (object == nullptr) object = engine::GameObject::Create(std::string(name));
    object->DontDestroyOnLoad();
    return *object;
}

}  // namespace lib
