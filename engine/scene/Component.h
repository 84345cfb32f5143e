// A piece of behaviour or data on a game object, with the engine's life cycle:
//   Awake (the object is first active) -> OnEnable -> Start (before its first Update) ->
//   Update / LateUpdate / FixedUpdate every frame or step -> OnDisable -> OnDestroy.
// Components on an inactive object are not created (no Awake) until it first becomes active.
// Each concrete type describes its fields and name-callable operations once (see
// REGISTER_COMPONENT in engine/reflect/TypeDescription.h); that description serves scene
// files, copies and bindings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Prefetch.h"
#include "engine/reflect/OperationArg.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
struct TypeInfo;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }
    const std::string& name() const;
    std::string Description() const override;
    // The registered type, or nullptr for types that were never described.
    const TypeInfo* Type() const;

    // The enabled flag: a disabled component gets no ticks; OnEnable/OnDisable follow it.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // A component with nothing to do until something changes can sleep: the frame's passes
    // skip it without reading it until WakeUp(), its next OnEnable, or a change to its
    // transform's placement (its own or a parent's), so that thousands of pieces at rest cost
    // nothing a frame. Only a woken component of a live object sleeps. A caller that has the
    // component's transform at hand passes it, which spares reading the object for it.
    void Sleep(Transform* own = nullptr);
    void WakeUp() {
        if (asleep_) WakeNow();
    }
    bool asleep() const { return asleep_; }

    // --- the life cycle, overridden by concrete components ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The immediate-mode GUI pass, after rendering.
    virtual void OnGUI() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // 2D physics, at each fixed step, for both objects of a contact.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}

    // --- routines (C++20 coroutines returning Routine) ---
    // Runs the routine at once up to its first wait; it ends with this component or its object's
    // deactivation.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // --- operations by name ---
    // Calls the described operation `operation` on this component; false when there is none.
    bool CallOperation(std::string_view operation, const OperationArg& arg = {});
    // Calls the operation after `delaySeconds` of game time, then every `repeatSeconds` if > 0.
    void Invoke(std::string_view operation, float delaySeconds, float repeatSeconds = 0.0f);
    // Whether a scheduled call of that operation (or of any, when empty) is pending.
    bool IsInvoking(std::string_view operation = {}) const;
    void CancelInvoke(std::string_view operation = {});

    // The per-frame passes a component takes part in: those whose call its type overrides,
    // so that the world need not visit every component to call empty functions. The contact
    // pass is the physics step's calls above: an object whose components take no part in it
    // (a piece a trigger area touches) is told nothing.
    enum Pass : std::uint8_t {
        kUpdatePass = 1,
        kLateUpdatePass = 2,
        kFixedUpdatePass = 4,
        kGUIPass = 8,
        kContactPass = 16,
        kAllPasses = 31
    };
    // A new component of type T that knows its passes (one made otherwise takes part in all).
    template <class T> static std::unique_ptr<T> Make();
    std::uint8_t passes() const { return passes_; }

    // --- shortcuts to the object's components ---
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

private:
    friend class GameObject;
    friend class World;
    // The passes whose call T overrides. `&T::Update` names Component's own call exactly when
    // no class on the way down overrides it; a call overridden out of reach counts as
    // overridden, so such a component is visited.
    template <class T> static constexpr std::uint8_t PassesOf();
    void WakeNow();

    // One cache line with the object's header: what a frame's pass reads of a component it
    // visits, so that it need not read the game object too (a scene may hold thousands).
    std::uint8_t passes_ = kAllPasses;
    bool enabled_ = true;
    bool awoken_ = false;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the object's, which it keeps for its whole life
    bool objectActive_ = false;  // the object's activeInHierarchy, kept up to date by the object
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable sent and no OnDisable since
    bool destroyNotified_ = false;
    bool parked_ = false;  // off the world's passes until its OnEnable (see World)
    bool asleep_ = false;   // skipped by the world's passes until woken (see Sleep)
    int wakeIndex_ = -1;   // place in the world's tick order
    int startIndex_ = -1;  // place among the world's components waiting for their Start
};
static_assert(sizeof(Component) == kCacheLine, "a component's own fields share one cache line with the object's header");

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <class T> constexpr std::uint8_t Component::PassesOf() {
    using Own = void (Component::*)();
    std::uint8_t passes = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Own>; }) passes |= kUpdatePass;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Own>; }) passes |= kLateUpdatePass;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Own>; }) passes |= kFixedUpdatePass;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnGUI), Own>; }) passes |= kGUIPass;
    using OwnTrigger = void (Component::*)(Collider2D&);
    using OwnCollision = void (Component::*)(const Collision2D&);
    constexpr bool ownContacts = requires {
        requires std::is_same_v<decltype(&T::OnTriggerEnter2D), OwnTrigger>;
        requires std::is_same_v<decltype(&T::OnTriggerStay2D), OwnTrigger>;
        requires std::is_same_v<decltype(&T::OnTriggerExit2D), OwnTrigger>;
        requires std::is_same_v<decltype(&T::OnCollisionEnter2D), OwnCollision>;
        requires std::is_same_v<decltype(&T::OnCollisionStay2D), OwnCollision>;
    };
    if constexpr (!ownContacts) passes |= kContactPass;
    return passes;
}
template <class T> std::unique_ptr<T> Component::Make() {
    auto component = std::make_unique<T>();
    static_cast<Component*>(component.get())->passes_ = PassesOf<T>();
    return component;
}
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
}  // namespace engine
