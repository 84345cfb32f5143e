// One fuzz target: a function that feeds arbitrary bytes to one reader of outside data.
//
//   WOOL_FUZZ_TARGET(png) {          // `data`, `size`: the bytes to read
//       engine::PngCodec::Decode({data, size});
//   }
//
// Targets are entered in a table by name. Built for libFuzzer (WOOL_FUZZ, clang), the program
// fuzz_<name> hands every input to the target of that name; fuzz_replay holds every target
// and feeds one of them the files of its corpora. A target must not crash, leak, hang or
// read out of bounds whatever the bytes; what it reads is thrown away.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace woolfuzz {

using TargetFunction = void (*)(const std::uint8_t* data, std::size_t size);

// The target of this name, or nullptr.
TargetFunction FindTarget(const std::string& name);

struct TargetRegistrar {
    TargetRegistrar(const char* name, TargetFunction function);
};

}  // namespace woolfuzz

#define WOOL_FUZZ_TARGET(name)                                                                  \
    static void FuzzTarget_##name(const std::uint8_t* data, std::size_t size);                  \
    static const ::woolfuzz::TargetRegistrar registrar_##name(#name, &FuzzTarget_##name);       \
    static void FuzzTarget_##name([[maybe_unused]] const std::uint8_t* data, [[maybe_unused]] std::size_t size)
