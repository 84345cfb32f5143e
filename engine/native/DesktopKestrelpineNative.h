// The desktop build of the native plug-in class "com.kestrelpine.lib.KestrelpineNative":
// language and country codes from the user's locale (the device options languageCode and
// countryCode, "--lang" and "--country" on the command line, override them), and a machine without a vibration motor or a torch: "Buzz" only notes
// the request on the console, "HasFlashlight" is false and the torch calls do nothing.
#pragma once

#include "engine/native/PluginBridge.h"

namespace engine {

class DesktopKestrelpineNative : public Plugin {
public:
    static constexpr const char* kClassName = "com.kestrelpine.lib.KestrelpineNative";

    PluginValue CallStatic(std::string_view method, const std::vector<PluginValue>& args, bool& found) override;

    static std::string LanguageCode();
    static std::string CountryCode();
};

}  // namespace engine
