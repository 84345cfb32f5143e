/*
 * Passes a component's requests on to the engine parts found through EngineParts::Current():
 * enabling and sleep go to the world, coroutines to the routine scheduler, delayed calls to the
 * invoke scheduler. Calls by name first look the operation up in the registered type, so a type
 * without a description has none.
 */
#include "engine/scene/Component.h"

#include "engine/core/EngineParts.h"
#include "engine/core/Console.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/InvokeScheduler.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

const TypeInfo* Component::Type() const { return TypeRegistry::Get().Find(typeid(*this)); }

std::string Component::Description() const {
    const TypeInfo* type = Type();
    return name() + " (" + (type ? type->name : std::string(typeid(*this).name())) + ")";
}

// Setting the same value again tells the world nothing. A component of a template, or one without
// an object yet, just stores the flag.
void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (gameObject_ && !gameObject_->isTemplate()) EngineParts::Current().world->EnabledChanged(*this);
}

// objectActive_ starts false and is set by the object on joining, so testing it first keeps a null
// gameObject_ from being read.
bool Component::isActiveAndEnabled() const {
    return enabled_ && objectActive_ && !gameObject_->isTemplate();
}

void Component::Sleep(Transform* own) {
    if (wakeIndex_ >= 0) EngineParts::Current().world->Sleep(*this, own ? *own : *transform());  // only the world's own components
}

void Component::WakeNow() { EngineParts::Current().world->WakeUp(*this); }

// enabled_ is not tested, so a disabled component on an active object can still start routines.
RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || gameObject_->isTemplate()) {
        Console::LogError("Routine couldn't be started because the game object '" + name() + "' is inactive");
        return {};
    }
    // The life token lets the scheduler notice that this component is gone without reading through
    // its pointer.
    return EngineParts::Current().routines->Start(this, LifeToken(), std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) EngineParts::Current().routines->Stop(handle.id);
}

void Component::StopAllRoutines() { EngineParts::Current().routines->StopAll(this); }

bool Component::CallOperation(std::string_view operation, const OperationArg& arg) {
    const TypeInfo* type = Type();
    const OperationInfo* op = type ? type->FindOperation(operation) : nullptr;
    if (!op) return false;
    op->call(*this, arg);
    return true;
}

void Component::Invoke(std::string_view operation, float delaySeconds, float repeatSeconds) {
    const TypeInfo* type = Type();
    if (!type || !type->FindOperation(operation)) {
        Console::LogError("Trying to Invoke method: " + Description() + "." + std::string(operation) +
                          " couldn't be called.");
        return;
    }
    // The name is copied because the caller's text may be gone when the delay ends.
    EngineParts::Current().invokes->Schedule(*this, std::string(operation), delaySeconds, repeatSeconds);
}

bool Component::IsInvoking(std::string_view operation) const {
    return EngineParts::Current().invokes->IsPending(*this, operation);
}

void Component::CancelInvoke(std::string_view operation) { EngineParts::Current().invokes->Cancel(*this, operation); }

}  // namespace engine
