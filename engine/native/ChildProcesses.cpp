/*
 * Starts programs and reports how they ended, without blocking the frame. Launch() records each
 * started child with its callback, and BeginFrame() polls those children, removes the ended ones
 * and then runs their callbacks. A callback therefore never runs inside Launch().
 */
#include "engine/native/ChildProcesses.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/Engine.h"
#include "engine/core/Console.h"

extern char** environ;

namespace engine {

ENGINE_MODULE(ChildProcesses, 820);

ChildProcesses::ChildProcesses(Engine& /*engine*/) {}

ChildProcesses* ChildProcesses::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<ChildProcesses>() : nullptr;
}

bool ChildProcesses::Launch(const std::vector<std::string>& argv, std::function<void(int)> onExit) {
    if (argv.empty() || argv[0].empty()) {
        Console::LogError("ChildProcesses: no program to start");
        return false;
    }
    std::vector<char*> pointers;
    // The pointers borrow from argv, which outlives the spawn call; the cast is there because the
    // POSIX signature takes char* const[].
    for (const std::string& argument : argv) pointers.push_back(const_cast<char*>(argument.c_str()));
    // The argument array must end in a null pointer.
    pointers.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0].c_str(), nullptr, nullptr, pointers.data(), environ);
    if (failed != 0) {
        // posix_spawnp returns the error number itself, so errno is not consulted.
        Console::LogWarning("ChildProcesses: cannot start " + argv[0] + ": " + std::strerror(failed));
        return false;
    }
    children_.push_back({pid, std::move(onExit)});
    return true;
}

void ChildProcesses::BeginFrame() {
    // Collect first, call after: a callback may launch another program.
    std::vector<std::pair<std::function<void(int)>, int>> ended;
    std::erase_if(children_, [&](Child& child) {
        int status = 0;
        // WNOHANG returns 0 at once for a running child; collecting an ended one also clears its
        // zombie entry.
        const pid_t result = waitpid(child.pid, &status, WNOHANG);
        if (result == 0) return false;  // still running
        // Exit code 3 reports 3; death by signal or a failed waitpid reports -1.
        const int exitStatus = result == child.pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ended.emplace_back(std::move(child.onExit), exitStatus);
        return true;
    });
    // The ended children have already left children_, so running() no longer counts them here.
    for (auto& [onExit, exitStatus] : ended) {
        if (onExit) onExit(exitStatus);
    }
}

}  // namespace engine
