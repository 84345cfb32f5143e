/*
 * Keeps a table of plug-in classes and passes calls by name to their instances. Registration
 * stores only a factory; the first call through a PluginClass makes the instance, which later
 * calls share. Reset() drops instances but keeps factories, so handles go on working.
 */
#include "engine/native/PluginBridge.h"

#include <map>

#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/core/ServiceResets.h"

namespace engine {
namespace {

struct PluginEntry {
    std::function<std::unique_ptr<Plugin>()> make;
    std::unique_ptr<Plugin> instance;
};

// Built on first use, because registrars in other source files may run before this file's own
// statics. std::less<> allows lookup by string_view without building a string.
std::map<std::string, PluginEntry, std::less<>>& Classes() {
    static std::map<std::string, PluginEntry, std::less<>> classes;
    return classes;
}

const ServiceResetRegistrar resetRegistrar("PluginBridge", &PluginBridge::Reset);

// The pointer is valid until Reset() or a new registration of the same name, so don't store it.
Plugin* Instance(std::string_view className) {
    auto found = Classes().find(className);
    if (found == Classes().end()) return nullptr;
    if (!found->second.instance) found->second.instance = found->second.make();
    return found->second.instance.get();
}

}  // namespace

void PluginBridge::Register(std::string className, std::function<std::unique_ptr<Plugin>()> make) {
    // Registering a name again replaces its factory and destroys any instance already made.
    Classes()[std::move(className)] = PluginEntry{std::move(make), nullptr};
}

PluginObject PluginBridge::CurrentActivity() { return PluginObject{Application::productName() + " activity"}; }

void PluginBridge::Reset() {
    for (auto& [name, entry] : Classes()) entry.instance.reset();
}

PluginClass::PluginClass(std::string className) : className_(std::move(className)) {
    // Logged but not fatal: the handle can be created before the class is registered, and later
    // calls look it up again.
    if (!exists()) Console::LogError("PluginBridge: no plug-in class " + className_);
}

bool PluginClass::exists() const { return Classes().contains(className_); }

PluginValue PluginClass::CallStatic(std::string_view method, const std::vector<PluginValue>& args) const {
    Plugin* plugin = Instance(className_);
    if (!plugin) {
        Console::LogError("PluginBridge: cannot call " + std::string(method) + " on missing class " + className_);
        return {};
    }
    // Starts as true, so a plug-in needs to touch it only for unknown methods.
    bool found = true;
    PluginValue result = plugin->CallStatic(method, args, found);
    if (!found) Console::LogError("PluginBridge: " + className_ + " has no static method " + std::string(method));
    return result;
}

void PluginClass::ReportWrongResult(std::string_view method) const {
    Console::LogError("PluginBridge: " + className_ + "." + std::string(method) + " gave a result of another type");
}

}  // namespace engine
