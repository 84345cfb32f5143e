// An operation bound in a scene file: a target object and the name of an operation one of
// its components describes. In scene files:
//   "onClick": [{"target": "Pages/Title/Navigation", "operation": "ShowTitlePage"}]
// A binding whose target has no component describing the operation is reported once at
// load (file, object, field) and does nothing when called.
#pragma once

#include <string>

#include "engine/reflect/FieldTraits.h"
#include "engine/scene/GameObject.h"

namespace ui {

struct UIEventBinding {
    engine::Ref<engine::GameObject> target;
    std::string operation;

    // Calls the operation on the first component of the target that describes it; false when
    // none does (or the target is gone).
    bool Call() const;
};

}  // namespace ui

template <> struct engine::FieldTraits<ui::UIEventBinding> {
    static bool Read(const nlohmann::json& j, ui::UIEventBinding& out, engine::LoadContext& ctx);
    static void Remap(ui::UIEventBinding& binding, const engine::ObjectRemap& remap);
};
