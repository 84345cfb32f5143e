/*
 * Maps target names to functions, filled by registrars during static initialisation.
 */
#include "FuzzTarget.h"

#include <map>

namespace woolfuzz {
namespace {

// Built on first use, since registrars in other files may run before this file's statics exist.
std::map<std::string, TargetFunction>& Targets() {
    static std::map<std::string, TargetFunction> targets;
    return targets;
}

}  // namespace

TargetFunction FindTarget(const std::string& name) {
    auto it = Targets().find(name);
    return it == Targets().end() ? nullptr : it->second;
}

TargetRegistrar::TargetRegistrar(const char* name, TargetFunction function) { Targets()[name] = function; }

}  // namespace woolfuzz
