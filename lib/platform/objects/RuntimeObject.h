// The persistent scene object on which a library service keeps its driver component
// ("EventsRuntime" with EventsComponent, "DevPanelRuntime" with DevPanelComponent, ...).
//
// A service holds one RuntimeObject as a static member and calls Attach when it starts and
// again after every scene load: Attach finds the object of that name in every loaded
// hierarchy (so an object the scene brought is adopted rather than doubled), creates it when
// there is none, adds the driver when the object lacks one and keeps the object across scene
// loads. The references it keeps read nullptr once the object or the driver is destroyed.
// StartOnce is the first-use guard every service opens its operations with.
//
// It does not listen for scene loads itself, start the driver or reset the service's other
// state: the service does those in its Init and Reset, in the order it needs.
#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace lib {

// Calls the service's start the first time, while its initialised flag is still false.
inline void StartOnce(bool initialised, void (*start)()) {
    if (!initialised) start();
}

// The object named `name` in any loaded hierarchy, or a new one; either way kept across loads.
engine::GameObject& FindOrCreatePersistentObject(std::string_view name);

template <class Driver>
class RuntimeObject {
public:
    // The name must outlive the holder (a service's constant).
    constexpr explicit RuntimeObject(std::string_view name) : name_(name) {}

    // Finds or creates the object and its driver; returns the driver.
    Driver& Attach() {
        engine::GameObject& found = FindOrCreatePersistentObject(name_);
        object_ = &found;
        Driver* driver = found.GetComponent<Driver>();
        if (driver == nullptr) driver = found.AddComponent<Driver>();
        driver_ = driver;
        return *driver;
    }

    // The object and driver of the last Attach; nullptr before it, after Reset or once destroyed.
    engine::GameObject* object() const { return object_.Get(); }
    Driver* driver() const { return driver_.Get(); }

    // Forgets both, for a fresh engine; destroys nothing.
    void Reset() {
        object_ = nullptr;
        driver_ = nullptr;
    }

private:
    std::string_view name_;
    engine::Ref<engine::GameObject> object_;
    engine::Ref<Driver> driver_;
};

}  // namespace lib
