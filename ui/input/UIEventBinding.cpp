/*
 * Resolves an operation name to a component at the moment of the call, and checks at load that the
 * name can be resolved. Read fills the binding and defers that check, because the target may not
 * be resolved yet. Call and the check share one lookup, so they agree on which components qualify.
 */
#include "ui/input/UIEventBinding.h"

#include "engine/scene/Component.h"

namespace ui {

namespace {

engine::Component* Describer(const engine::GameObject& target, const std::string& operation) {
    for (const auto& component : target.components()) {
        const engine::TypeInfo* type = component->Type();
        if (type && type->FindOperation(operation)) return component.get();
    }
    return nullptr;
}

}  // namespace

bool UIEventBinding::Call() const {
    engine::GameObject* object = target;
    engine::Component* receiver = object ? Describer(*object, operation) : nullptr;
    return receiver && receiver->CallOperation(operation);
}

}  // namespace ui

bool engine::FieldTraits<ui::UIEventBinding>::Read(const nlohmann::json& j, ui::UIEventBinding& out,
                                                   engine::LoadContext& ctx) {
    // Starting from an empty binding keeps old values from surviving a failed read.
    out = ui::UIEventBinding{};
    if (!j.is_object() || !j.contains("target") || !j.contains("operation") || !j["operation"].is_string()) {
        fields::WrongKind(ctx, "a binding {\"target\": path, \"operation\": name}", j);
        return false;
    }
    out.operation = j["operation"].get<std::string>();
    if (!FieldTraits<Ref<GameObject>>::Read(j["target"], out.target, ctx)) return false;
    // The deferred check uses this pointer later, so the binding must stay at the same address
    // until then.
    ui::UIEventBinding* binding = &out;
    // Runs after the target reference itself has been resolved.
    ctx.Defer([binding](engine::LoadContext& c) {
        engine::GameObject* object = binding->target;
        // An empty target is passed over here without an error.
        if (object && !ui::Describer(*object, binding->operation)) {
            c.Error("no component of '" + object->name() + "' has the operation '" + binding->operation + "'");
        }
    });
    return true;
}

void engine::FieldTraits<ui::UIEventBinding>::Remap(ui::UIEventBinding& binding, const engine::ObjectRemap& remap) {
    FieldTraits<Ref<GameObject>>::Remap(binding.target, remap);
}
