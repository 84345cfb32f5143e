// libFuzzer's entry for the program fuzz_<name>: every input goes to the target named
// WOOL_FUZZ_TARGET_NAME. The console keeps quiet (lines about bad input would cost more
// than reading it); WOOL_FUZZ_ECHO=1 lets it speak.
#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"
#include "engine/core/Console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const woolfuzz::TargetFunction target = woolfuzz::FindTarget(WOOL_FUZZ_TARGET_NAME);
    if (!target) {
        std::fprintf(stderr, "no fuzz target '%s'\n", WOOL_FUZZ_TARGET_NAME);
        std::abort();
    }
    static const bool echo = std::getenv("WOOL_FUZZ_ECHO") != nullptr;
    engine::Console::SetEcho(echo);
    target(data, size);
    return 0;
}
