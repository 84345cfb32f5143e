// The running world: the live objects and the life cycle of their components. It calls
// Awake/OnEnable when objects become active, OnDisable when they stop being active, ticks
// the started components in the order they woke, and carries out destruction at the end
// of the frame. What a pass reads, and the states a component rests in (asleep, parked),
// are on one page: engine/scene/README.md.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/ObjectStore.h"

namespace engine {

class Component;
class GameObject;
class RoutineScheduler;
class Transform;

class World final : public ObjectStore {
public:
    explicit World(RoutineScheduler& routines) : ObjectStore(true), routines_(routines) {}
    ~World() override;

    // While held (a scene or a copy being built), new objects get no life-cycle calls;
    // ActivateTree then runs them once references are in place.
    void SuspendLifecycle() { ++suspended_; }
    void ResumeLifecycle() { --suspended_; }
    bool lifecycleSuspended() const { return suspended_ > 0; }

    // The object just became active in the hierarchy (or was just built): wake and enable
    // its components and those of its active descendants.
    void ActivateTree(GameObject& object);
    // The object stopped being active in the hierarchy: disable the components that were
    // enabled, and end their routines.
    void DeactivateTree(GameObject& object);
    // A component was added to an active object, or its enabled flag changed.
    void ComponentAdded(Component& component);
    void EnabledChanged(Component& component);
    // See Component::Sleep.
    void Sleep(Component& component, Transform& own);
    void WakeUp(Component& component);

    // The frame's component passes. Each visits only the components whose type overrides its
    // call, in wake order.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunFixedUpdates();
    void RunGUI();
    // Calls `fn` on every ticking component (active and enabled), in wake order.
    void ForEachActive(const std::function<void(Component&)>& fn);

    void RequestDestroy(GameObject& object, float delaySeconds, double now);
    void RequestDestroy(Component& component, float delaySeconds, double now);
    // Carries out destruction that is due, at the end of the frame.
    void FlushDestroyed(double now);
    // Destroys an object and its subtree at once, with OnDisable and OnDestroy.
    void DestroyNow(GameObject& object);
    // Destroys the objects and their subtrees at once, in one pass over the store.
    void DestroyNow(const std::vector<GameObject*>& objects);
    void DestroyNow(Component& component);

private:
    void Wake(Component& c);
    void Teardown(Component& c);
    template <class Fn> void Visit(bool startedOnly, Fn&& fn);
    template <class Fn> void Visit(const std::vector<int>& pass, bool startedOnly, Fn&& fn);
    // Puts the component at awake_[index] on the passes it takes part in.
    void Enlist(int index);
    void SendOnEnable(Component& c);
    // Brings the passes up to date with the components that came back since, and with those
    // found parked.
    void Rejoin();
    void DropParked();
    // Whether a woken component ticks now.
    static bool Ticks(const Component& c);
    // Each pass's list with the bit of Component::passes() that puts a component on it.
    std::array<std::pair<std::vector<int>*, std::uint8_t>, 4> Passes();

    RoutineScheduler& routines_;
    int suspended_ = 0;
    std::vector<Component*> awake_;  // woken components, in wake order; nulls are swept
    std::size_t holes_ = 0;           // nulls in awake_ since the last sweep
    // Places in awake_ of the components each pass calls, in wake order. A component that a
    // pass finds switched off (or on an inactive object) is parked: it leaves every pass until
    // its next OnEnable, so that thousands of pieces switched off or hidden do not cost
    // a visit each every frame. It comes back at the next pass.
    std::vector<int> updaters_, lateUpdaters_, fixedUpdaters_, guiDrawers_;
    std::vector<int> rejoining_;  // places of parked components enabled since
    std::vector<int> parkedFound_;  // places of the components the pass under way found to park, in order
    // By place in awake_, whether the component sleeps: a pass asks here, in a few bytes per
    // component, before it reads the component itself.
    std::vector<std::uint8_t> asleep_;
    std::vector<Component*> unstarted_;  // woken and not started yet, in wake order; nulls are gone
    struct PendingDestroy {
        Object* object;
        std::shared_ptr<Object::Life> life;
        double due;
    };
    std::vector<PendingDestroy> pending_;
    std::unordered_set<GameObject*> doomed_;  // objects of the teardowns under way
};

}  // namespace engine
