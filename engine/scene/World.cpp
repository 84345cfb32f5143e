#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "engine/core/Console.h"
#include "engine/core/Prefetch.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

World::~World() { DestroyNow(Roots()); }

void World::Wake(Component& c) {
    c.awoken_ = true;
    c.wakeIndex_ = static_cast<int>(awake_.size());
    awake_.push_back(&c);
    asleep_.push_back(0);
    Enlist(c.wakeIndex_);
    c.startIndex_ = static_cast<int>(unstarted_.size());
    unstarted_.push_back(&c);
    c.Awake();
}

// Wakes and enables the components of one object, re-checking after each call because
// Awake and OnEnable may deactivate the object, add components or destroy things.
static void WakeObject(GameObject& o, const std::function<void(Component&)>& wake) {
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        if (!o.activeInHierarchy()) return;
        Component& c = *o.components()[i];
        if (!c.IsAlive()) continue;
        wake(c);
    }
}

void World::ActivateTree(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    std::vector<GameObject*> objects;
    object.VisitHierarchy(false, [&objects](const GameObject& o) {
        objects.push_back(const_cast<GameObject*>(&o));
        return true;
    });
    std::vector<std::shared_ptr<Object::Life>> lives;
    for (GameObject* o : objects) lives.push_back(o->LifeToken());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!lives[i]->alive) continue;
        WakeObject(*objects[i], [this](Component& c) { ComponentAdded(c); });
    }
}

void World::DeactivateTree(GameObject& object) {
    // The objects that were active: this one and descendants whose own flags are on.
    std::vector<GameObject*> objects;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        objects.push_back(o);
        for (Transform* child : o->transform()->children()) {
            if (child->gameObject()->activeSelf()) stack.push_back(child->gameObject());
        }
    }
    for (GameObject* o : objects) {
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            if (c.enableNotified_) {
                c.enableNotified_ = false;
                c.OnDisable();
            }
            routines_.StopAll(&c);
        }
    }
}

void World::ComponentAdded(Component& c) {
    if (!c.gameObject()->activeInHierarchy()) return;
    if (!c.awoken_) Wake(c);
    if (c.enabled_ && !c.enableNotified_ && c.gameObject()->activeInHierarchy() && c.IsAlive()) SendOnEnable(c);
}

void World::SendOnEnable(Component& c) {
    c.enableNotified_ = true;
    c.WakeUp();
    if (c.parked_) {
        c.parked_ = false;
        rejoining_.push_back(c.wakeIndex_);
    }
    c.OnEnable();
}

void World::EnabledChanged(Component& c) {
    if (!c.awoken_ || !c.gameObject()->activeInHierarchy()) return;
    if (c.enabled_ && !c.enableNotified_) {
        SendOnEnable(c);
    } else if (!c.enabled_ && c.enableNotified_) {
        c.enableNotified_ = false;
        c.OnDisable();
    }
}

void World::Sleep(Component& c, Transform& t) {
    if (c.asleep_ || c.wakeIndex_ < 0) return;
    c.asleep_ = true;
    asleep_[static_cast<std::size_t>(c.wakeIndex_)] = 1;
    // Reading the placement now makes its next change pass through Transform::Moved.
    static_cast<void>(t.position());
    if (!t.sleeper_) {
        t.sleeper_ = &c;
    } else if (t.sleeper_ != &c) {
        t.moreSleepers_ = true;
    }
}

void World::WakeUp(Component& c) {
    c.asleep_ = false;
    if (c.wakeIndex_ >= 0) asleep_[static_cast<std::size_t>(c.wakeIndex_)] = 0;
}

// Only live objects' components wake, so unlike isActiveAndEnabled this need not ask the
// object's store; the component knows whether its object is active.
bool World::Ticks(const Component& c) {
    return c.IsAlive() && c.enabled() && c.objectActive_;
}

// Components woken during a pass wait for the next one (and for their Start).
template <class Fn> void World::Visit(bool startedOnly, Fn&& fn) {
    const std::size_t count = awake_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = awake_[i];
        if (c && (c->started_ || !startedOnly) && Ticks(*c)) fn(*c);
    }
}

// Only the components still waiting for their Start are looked at; those woken by a Start
// get theirs in the same pass, as before.
void World::RunStarts() {
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        if (c && !c->started_ && Ticks(*c)) {
            c->started_ = true;
            c->Start();
        }
    }
    std::erase_if(unstarted_, [](const Component* c) { return !c || c->started_; });
    for (std::size_t i = 0; i < unstarted_.size(); ++i) unstarted_[i]->startIndex_ = static_cast<int>(i);
}

void World::Enlist(int index) {
    if (awake_[static_cast<std::size_t>(index)]->parked_) return;
    const std::uint8_t passes = awake_[static_cast<std::size_t>(index)]->passes();
    for (const auto& [pass, bit] : Passes()) {
        if (passes & bit) pass->push_back(index);
    }
}

std::array<std::pair<std::vector<int>*, std::uint8_t>, 4> World::Passes() {
    return {{{&updaters_, Component::kUpdatePass},
             {&lateUpdaters_, Component::kLateUpdatePass},
             {&fixedUpdaters_, Component::kFixedUpdatePass},
             {&guiDrawers_, Component::kGUIPass}}};
}

// The same over one pass's members.
// A pass over a great many components waits on memory for each one once
// they outgrow the caches. So each component is asked for well before its turn, with the
// fields its type declares first (where a type visited in numbers keeps what its call
// reads). Its transform is not: in a chain of pieces the parent's move marks it, and so brings
// it in, before its turn; asking for it as well made the pass slower.
template <class Fn> void World::Visit(const std::vector<int>& pass, bool startedOnly, Fn&& fn) {
    constexpr std::size_t kComponentAhead = 8;
    constexpr std::size_t kComponentBytes = 2 * kCacheLine;  // its own fields and the first line of its type's
    if (!rejoining_.empty()) Rejoin();
    const std::size_t count = pass.size();
    auto member = [&](std::size_t at) { return awake_[static_cast<std::size_t>(pass[at])]; };
    // Asked anew at each step, since a component may wake another later in the pass.
    auto awakeAt = [&](std::size_t at) { return at < count && !asleep_[static_cast<std::size_t>(pass[at])]; };
    for (std::size_t i = 0; i < count; ++i) {
        if (awakeAt(i + kComponentAhead)) Prefetch(member(i + kComponentAhead), kComponentBytes);
        if (!awakeAt(i)) continue;
        Component* c = member(i);
        if (!c || !(c->started_ || !startedOnly)) continue;
        if (Ticks(*c)) {
            fn(*c);
        } else if (!c->enableNotified_ && c->IsAlive() && !c->parked_) {
            c->parked_ = true;
            parkedFound_.push_back(pass[i]);
        }
    }
    if (!parkedFound_.empty()) DropParked();
}

// Only the components this pass found are read again, not every one the passes list: those
// found before left at once. One enabled again since stays.
void World::DropParked() {
    std::vector<int> found = std::move(parkedFound_);
    parkedFound_.clear();
    std::erase_if(found, [this](int index) {
        const Component* c = awake_[static_cast<std::size_t>(index)];
        return !c || !c->parked_;
    });
    // A pass and the found are both in wake order, so one walk along each drops them.
    for (const auto& [pass, bit] : Passes()) {
        auto gone = found.begin();
        std::size_t kept = 0;
        for (const int index : *pass) {
            while (gone != found.end() && *gone < index) ++gone;
            if (gone == found.end() || *gone != index) (*pass)[kept++] = index;
        }
        pass->resize(kept);
    }
}

void World::Rejoin() {
    std::vector<int> back = std::move(rejoining_);
    rejoining_.clear();
    std::sort(back.begin(), back.end());
    back.erase(std::unique(back.begin(), back.end()), back.end());
    for (const auto& [pass, bit] : Passes()) {
        const auto old = static_cast<std::ptrdiff_t>(pass->size());
        for (const int index : back) {
            const Component* c = awake_[static_cast<std::size_t>(index)];
            if (c && !c->parked_ && (c->passes() & bit)) pass->push_back(index);
        }
        std::inplace_merge(pass->begin(), pass->begin() + old, pass->end());
        // One found to park and enabled again within the same pass never left it.
        pass->erase(std::unique(pass->begin(), pass->end()), pass->end());
    }
}

void World::RunUpdates() { Visit(updaters_, true, [](Component& c) { c.Update(); }); }
void World::RunLateUpdates() { Visit(lateUpdaters_, true, [](Component& c) { c.LateUpdate(); }); }
void World::RunFixedUpdates() { Visit(fixedUpdaters_, true, [](Component& c) { c.FixedUpdate(); }); }
// Started or not, like the application calls below.
void World::RunGUI() { Visit(guiDrawers_, false, [](Component& c) { c.OnGUI(); }); }

void World::ForEachActive(const std::function<void(Component&)>& fn) { Visit(false, fn); }

void World::RequestDestroy(GameObject& object, float delaySeconds, double now) {
    if (delaySeconds <= 0.0f) object.destroyRequested_ = true;
    pending_.push_back({&object, object.LifeToken(), now + std::max(0.0f, delaySeconds)});
}

void World::RequestDestroy(Component& component, float delaySeconds, double now) {
    if (dynamic_cast<Transform*>(&component)) {
        Console::LogError("Destroying the transform of '" + component.name() +
                          "' is not allowed; destroy the game object instead");
        return;
    }
    if (delaySeconds <= 0.0f) component.destroyRequested_ = true;
    pending_.push_back({&component, component.LifeToken(), now + std::max(0.0f, delaySeconds)});
}

void World::FlushDestroyed(double now) {
    // OnDestroy may destroy more: keep going until nothing due is left.
    for (bool any = true; any;) {
        any = false;
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (const auto& p : pending_) (p.due <= now ? due : later).push_back(p);
        pending_ = std::move(later);
        std::vector<GameObject*> objects;
        for (const auto& p : due) {
            if (!p.life->alive) continue;
            any = true;
            if (auto* go = dynamic_cast<GameObject*>(p.object)) {
                objects.push_back(go);
            } else {
                DestroyNow(*static_cast<Component*>(p.object));
            }
        }
        DestroyNow(objects);
    }
    if (holes_ == 0) return;
    std::erase(awake_, nullptr);
    asleep_.resize(awake_.size());
    for (const auto& [pass, bit] : Passes()) pass->clear();
    rejoining_.clear();  // every component not parked is listed again below
    for (std::size_t i = 0; i < awake_.size(); ++i) {
        awake_[i]->wakeIndex_ = static_cast<int>(i);
        asleep_[i] = awake_[i]->asleep_ ? 1 : 0;
        Enlist(static_cast<int>(i));
    }
    holes_ = 0;
}

void World::Teardown(Component& c) {
    c.destroyRequested_ = true;
    if (Transform* t = c.transform(); t && t->sleeper_ == &c) t->sleeper_ = nullptr;
    if (c.enableNotified_) {
        c.enableNotified_ = false;
        c.OnDisable();
    }
    if (c.awoken_ && !c.destroyNotified_) {
        c.destroyNotified_ = true;
        c.OnDestroy();
    }
    routines_.StopAll(&c);
    if (c.wakeIndex_ >= 0 && c.wakeIndex_ < static_cast<int>(awake_.size()) && awake_[c.wakeIndex_] == &c) {
        awake_[c.wakeIndex_] = nullptr;
        ++holes_;
    }
    c.wakeIndex_ = -1;
    if (c.startIndex_ >= 0 && c.startIndex_ < static_cast<int>(unstarted_.size()) && unstarted_[c.startIndex_] == &c) {
        unstarted_[c.startIndex_] = nullptr;
    }
    c.startIndex_ = -1;
}

void World::DestroyNow(GameObject& object) { DestroyNow(std::vector<GameObject*>{&object}); }

// All the objects go in one pass over the store, so that a scene's teardown costs what it
// destroys, not that times the objects left. Objects already going (an OnDestroy destroying
// what the same teardown holds) are left to the teardown under way.
void World::DestroyNow(const std::vector<GameObject*>& objects) {
    std::vector<GameObject*> subtree;
    std::unordered_set<GameObject*> batch;
    for (GameObject* object : objects) {
        object->VisitHierarchy(true, [&](const GameObject& o) {
            auto* g = const_cast<GameObject*>(&o);
            if (!doomed_.count(g) && batch.insert(g).second) subtree.push_back(g);
            return true;
        });
    }
    if (subtree.empty()) return;
    doomed_.insert(subtree.begin(), subtree.end());
    for (GameObject* o : subtree) o->destroyRequested_ = true;
    for (GameObject* o : subtree) {
        for (std::size_t i = 0; i < o->components().size(); ++i) Teardown(*o->components()[i]);
    }
    for (GameObject* o : subtree) {
        Transform* parent = o->transform()->parent();
        if (parent && !batch.count(parent->gameObject())) o->transform()->DetachFromParent();
    }
    for (GameObject* o : subtree) {
        o->transform()->parent_ = nullptr;
        o->transform()->children_.clear();
    }
    DeleteWhere([&batch](GameObject* o) { return batch.count(o) > 0; });
    for (GameObject* o : batch) doomed_.erase(o);
}

void World::DestroyNow(Component& component) {
    if (dynamic_cast<Transform*>(&component)) return;
    Teardown(component);
    // Deleted once it is off its object's list.
    const std::unique_ptr<Component> doomed = component.gameObject()->Detach(component);
}

}  // namespace engine
