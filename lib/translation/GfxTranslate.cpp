/*
 * Listens for the translator's language change notice from Awake to OnDestroy and compares each
 * direct child's name with the current code.
 */
#include "lib/translation/GfxTranslate.h"

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "lib/events/Events.h"
#include "lib/translation/Translator.h"

namespace lib {

REGISTER_COMPONENT(GfxTranslate) { d.Operation("Refresh", &GfxTranslate::Refresh); }

void GfxTranslate::Awake() {
    // The Refresh below covers the language already in force, for which no further notice may
    // come.
    Events::Listen(Translator::EVENT_LANGUAGE_CHANGED, Action::Of<&GfxTranslate::Refresh>(this, "Refresh"), true);
    Refresh();
}

void GfxTranslate::OnDestroy() {
    Events::Forget(Translator::EVENT_LANGUAGE_CHANGED, Action::Of<&GfxTranslate::Refresh>(this, "Refresh"));
}

void GfxTranslate::Refresh() {
    const std::string& code = Translator::currentLanguageCode();
    // The comparison is exact, and each child is set either way, so the picture of the previous
    // language goes off in the same pass.
    const engine::Transform::Children children = transform()->children();
    for (engine::Transform* child : children) {
        engine::GameObject* object = child->gameObject();
        object->SetActive(object->name() == code);
    }
}

}  // namespace lib
