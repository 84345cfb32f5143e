/*
 * Walks two lists once at start, disabling first and enabling second, and skips any entry whose
 * object is unset or no longer there.
 */
#include "lib/scene/AutoActivate.h"

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"

namespace lib {

REGISTER_COMPONENT(AutoActivate) {
    d.Field("autoActivate", &AutoActivate::autoActivate);
    d.Field("autoDisable", &AutoActivate::autoDisable);
}

void AutoActivate::Start() {
    for (const auto& object : autoDisable) {
        if (object) object->SetActive(false);
    }
    for (const auto& object : autoActivate) {
        if (object) object->SetActive(true);
    }
}

}  // namespace lib
