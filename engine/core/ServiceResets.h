// Static services register how they return to their first state, so each test (and each
// fresh engine) starts clean.
#pragma once

#include <functional>
#include <string>

namespace engine {

class ServiceResets {
public:
    static void Register(std::string name, std::function<void()> reset);
    static void ResetAll();
};

// In a service's source file: static const engine::ServiceResetRegistrar reg("Events", &Events::Reset);
struct ServiceResetRegistrar {
    ServiceResetRegistrar(std::string name, std::function<void()> reset) {
        ServiceResets::Register(std::move(name), std::move(reset));
    }
};

}  // namespace engine
