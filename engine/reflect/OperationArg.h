// The one optional argument of an operation called by name (button bindings, animation
// events, messages, scheduled invocations).
#pragma once

#include <string>
#include <variant>

namespace engine {

class Object;

using OperationArg = std::variant<std::monostate, bool, int, float, std::string, Object*>;

}  // namespace engine
