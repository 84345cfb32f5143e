// Reading the developer log in library tests: the whole text, how often a line holds a text, and
// the lines written since the last look.
#pragma once

#include <string>
#include <vector>

#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"

namespace wooltest {

inline std::string DevLog() { return lib::DevPanel::component()->messages; }

inline int DevLogCount(const std::string& text) {
    const std::string log = DevLog();
    int count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
}

// The lines written since the last call, without their numbers; the log is emptied.
inline std::vector<std::string> TakeDevLogLines() {
    std::vector<std::string> lines;
    std::string& messages = lib::DevPanel::component()->messages;
    std::size_t start = 0;
    for (std::size_t end; (end = messages.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::size_t text = messages.find(' ', start) + 1;  // after the line number
        lines.push_back(messages.substr(text, end - text));
    }
    messages.clear();
    return lines;
}

}  // namespace wooltest
