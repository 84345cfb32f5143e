// woolgame: the wool-styling game, in a window or headless.
#include <cstdio>

#include "engine/core/Console.h"

#include "app/CommandLine.h"
#include "app/MainLoop.h"

// Returns 2 for a bad command line, 0 after the help text, and otherwise whatever RunGame returns.
// Errors are checked first, so they win over a request for help.
int main(int argc, char** argv) {
    std::string error;
    const CommandLine options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!error.empty()) {
        std::fprintf(stderr, "woolgame: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLine::HelpText().c_str(), stdout);
        return 0;
    }
    engine::Console::SetVerbose(options.verbose);
    return RunGame(options);
}
