// Reading the developer log in library tests: the whole text, and how often a line holds a text.
#pragma once

#include <string>

#include "lib/diagnostics/DevPanel.h"
#include "lib/diagnostics/DevPanelComponent.h"

namespace wooltest {

inline std::string DevLog() { return lib::DevPanel::component()->messages; }

inline int DevLogCount(const std::string& text) {
    const std::string log = DevLog();
    int count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
}

}  // namespace wooltest
