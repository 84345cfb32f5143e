/*
 * Answers with the running engine's device options, or with default-made ones when no engine is
 * found.
 */
#include "engine/device/LaunchOptions.h"

#include "engine/core/EngineParts.h"

namespace engine {

const DeviceOptions& LaunchOptions::Current() {
    static const DeviceOptions defaults;
    const EngineParts* parts = EngineParts::Find();
    return parts != nullptr ? parts->options->device : defaults;
}

}  // namespace engine
