// The bridge to platform plug-in classes, in the manner of a Java-class bridge: a plug-in
// class is found by its full name and its static methods are called by name with a list
// of simple values, returning one. On the desktop the plug-ins are C++ classes registered
// under the Java class names the device builds use (see DesktopKestrelpineNative).
//
// An unknown class or method, or arguments of the wrong kind, give one console line and
// an empty result; nothing throws.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// An object handed to plug-ins by reference, such as the running activity.
struct PluginObject {
    std::string description;
    bool operator==(const PluginObject&) const = default;
};

using PluginValue = std::variant<std::monostate, bool, int, std::string, PluginObject>;

// What a plug-in class implements: its static methods.
class Plugin {
public:
    virtual ~Plugin() = default;
    // The method's result; `found` false when the class has no such method.
    virtual PluginValue CallStatic(std::string_view method, const std::vector<PluginValue>& args, bool& found) = 0;
};

class PluginBridge {
public:
    // Makes a class known; its one instance is made on first use and kept until Reset.
    static void Register(std::string className, std::function<std::unique_ptr<Plugin>()> make);
    // The running activity, the object plug-ins are initialised with.
    static PluginObject CurrentActivity();
    // Drops the plug-ins' instances, so each starts afresh.
    static void Reset();
};

// A handle to one plug-in class.
class PluginClass {
public:
    explicit PluginClass(std::string className);
    const std::string& className() const { return className_; }
    bool exists() const;

    PluginValue CallStatic(std::string_view method, const std::vector<PluginValue>& args = {}) const;
    // The result as R, or R{} (with a console line) when the method gives something else.
    template <class R>
    R CallStatic(std::string_view method, const std::vector<PluginValue>& args = {}) const {
        PluginValue result = CallStatic(method, args);
        if (auto* value = std::get_if<R>(&result)) return std::move(*value);
        ReportWrongResult(method);
        return R{};
    }

private:
    void ReportWrongResult(std::string_view method) const;

    std::string className_;  // the instance is looked up at each call, so a Reset never leaves it dangling
};

// Registers a plug-in class from its source file at start-up.
template <class P>
struct PluginRegistrar {
    explicit PluginRegistrar(std::string className) {
        PluginBridge::Register(std::move(className), [] { return std::make_unique<P>(); });
    }
};

}  // namespace engine
