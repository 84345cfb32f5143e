/*
 * Keeps one process-wide pointer to the current parts without owning them. Whoever publishes parts
 * must keep them alive while current, and restore the returned pointer afterwards.
 */
#include "engine/core/EngineParts.h"

#include <cstdlib>

#include "engine/core/Console.h"

namespace engine {
namespace {
const EngineParts* gCurrent = nullptr;
}  // namespace

const EngineParts& EngineParts::Current() {
    if (gCurrent == nullptr) {
        Console::LogError("Engine: used before an engine was made");
        std::abort();
    }
    return *gCurrent;
}

const EngineParts* EngineParts::Find() { return gCurrent; }

const EngineParts* EngineParts::Publish(const EngineParts* parts) {
    const EngineParts* previous = gCurrent;
    gCurrent = parts;
    return previous;
}

}  // namespace engine
