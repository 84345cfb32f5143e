// libFuzzer's entry for the program fuzz_<name>: every input goes to the target named
// WOOL_FUZZ_TARGET_NAME.
#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const woolfuzz::TargetFunction target = woolfuzz::FindTarget(WOOL_FUZZ_TARGET_NAME);
    if (!target) {
        std::fprintf(stderr, "no fuzz target '%s'\n", WOOL_FUZZ_TARGET_NAME);
        std::abort();
    }
    target(data, size);
    return 0;
}
