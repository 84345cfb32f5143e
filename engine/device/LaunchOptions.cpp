#include "engine/device/LaunchOptions.h"

#include "engine/Engine.h"

namespace engine {
namespace {

const std::vector<std::string>& CurrentArguments() {
    static const std::vector<std::string> none;
    return Engine::HasCurrent() ? Engine::Current().options().arguments : none;
}

}  // namespace

std::optional<std::string> LaunchOptions::Value(const std::vector<std::string>& arguments, std::string_view name) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == name) {
            if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) return arguments[i + 1];
            return std::nullopt;
        }
        if (argument.size() > name.size() && argument.starts_with(name) && argument[name.size()] == '=') {
            return std::string(argument.substr(name.size() + 1));
        }
    }
    return std::nullopt;
}

bool LaunchOptions::Has(const std::vector<std::string>& arguments, std::string_view name) {
    for (const std::string& argument : arguments) {
        if (argument == name || (argument.starts_with(name) && argument.size() > name.size() &&
                                 argument[name.size()] == '=')) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> LaunchOptions::Value(std::string_view name) { return Value(CurrentArguments(), name); }
bool LaunchOptions::Has(std::string_view name) { return Has(CurrentArguments(), name); }

}  // namespace engine
