// The command-line options the running engine was given (EngineOptions::arguments), as the
// device, camera and native modules read them: "--name value" or "--name=value", and bare
// flags such as "--deny-camera".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LaunchOptions {
public:
    // The value of an option in an argument list; nothing when it is absent or has no value.
    static std::optional<std::string> Value(const std::vector<std::string>& arguments, std::string_view name);
    static bool Has(const std::vector<std::string>& arguments, std::string_view name);
    // The same, for the current engine (nothing when no engine runs).
    static std::optional<std::string> Value(std::string_view name);
    static bool Has(std::string_view name);
};

}  // namespace engine
