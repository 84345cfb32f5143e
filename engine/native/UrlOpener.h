// Opening a web address in the desktop's browser, or a store link in the store: only
// http://, https://, market:// and itms-apps:// addresses without spaces or control
// characters are opened, and the address reaches the opener as one argument, never as
// shell text.
#pragma once

#include <string_view>

namespace engine {

class UrlOpener {
public:
    // True when the opener was started; false, with a console line, otherwise.
    static bool OpenURL(std::string_view url);
    static bool IsAllowed(std::string_view url);
};

}  // namespace engine
