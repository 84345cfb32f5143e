// Where one edge of a widget sits: a fraction of the way across its parent's rectangle (or
// its panel's area) plus an offset in virtual pixels. In scene files:
//   "leftAnchor": {"to": "parent", "relative": 0, "absolute": 20}
// "to" is "parent" (the parent object's widget, or the panel when the parent has none) or
// "panel"; a missing or null anchor leaves that edge where it is.
#pragma once

#include "engine/reflect/FieldTraits.h"

namespace ui {

struct UIAnchor {
    enum class Target { None, Parent, Panel };
    Target target = Target::None;
    float relative = 0.0f;  // 0 the target's left (or bottom) edge, 1 its right (or top)
    float absolute = 0.0f;  // virtual pixels added

    bool active() const { return target != Target::None; }
};

}  // namespace ui

ENGINE_ENUM_NAMES(ui::UIAnchor::Target, "none", "parent", "panel");

template <> struct engine::FieldTraits<ui::UIAnchor> : engine::NoRemap<ui::UIAnchor> {
    static bool Read(const nlohmann::json& j, ui::UIAnchor& out, engine::LoadContext& ctx);
};
