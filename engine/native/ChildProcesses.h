// Starting other programs (the desktop's opener for pictures and addresses) without a shell:
// the program and its arguments are an argument vector handed to posix_spawnp, so no text
// is ever read as a command. Their ends are collected at the start of each frame and
// reported on the main thread; nothing waits for a program to finish.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"

namespace engine {

class ChildProcesses : public EngineModule {
public:
    explicit ChildProcesses(Engine& engine);

    void BeginFrame() override;

    // Starts `argv[0]` (looked up on PATH) with the rest as its arguments; `onExit` gets its
    // exit status (non-zero also when it was killed). False, with a console line, when it
    // cannot start.
    bool Launch(const std::vector<std::string>& argv, std::function<void(int exitStatus)> onExit);
    int running() const { return static_cast<int>(children_.size()); }

    // The module of the current engine; nullptr when none runs.
    static ChildProcesses* Current();

private:
    struct Child {
        pid_t pid;
        std::function<void(int)> onExit;
    };
    std::vector<Child> children_;
};

}  // namespace engine
