// The developer log's entry point, at the bottom of the library so that every service can
// write to it: DevLog::Log joins its values into one line (see LogText) and hands it on.
// While the game plays, the line goes to the developer panel, which numbers and keeps it
// ("0000 message"), and to the program's one log as a debug line (printed with --verbose);
// outside play mode (tool code), or with no panel linked in, it goes to the log as
// information, unnumbered. DevPanel::Log is the same call under the panel's name.
//
// The log does not know the panel: the panel registers itself as the receiver when the
// program starts, so the log can sit below everything that writes to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/diagnostics/log/LogText.h"

namespace lib {

class DevLog {
public:
    // Takes one finished line while the game plays.
    using Receiver = void (*)(std::string_view line);

    // One line from any number of values, joined with ", " (an absent value reads "null").
    template <class... Values>
    static void Log(const Values&... msg) {
        Write(Join({LogText(msg)...}));
    }
    // One line holding the message unchanged.
    static void Write(std::string_view message);
    // The one receiver of lines in play mode (the developer panel); nullptr: none.
    static void SetReceiver(Receiver receiver);

private:
    static std::string Join(const std::vector<std::string>& texts);
};

}  // namespace lib
