// The engine's one seedable source of random numbers. Tests and headless runs seed it so
// every run gives the same answer.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(std::uint32_t seed) { Generator().seed(seed); }
    // Uniform in [min, max] for floats: both ends can come up.
    static float Range(float min, float max) {
        const double unit = static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max());
        return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
    }
    // Uniform in [min, max) for ints; min when the range is empty. Worked out here rather than
    // by the standard library's distribution, whose answers differ between libraries: the
    // same seed gives the same numbers on the desktop and in a browser.
    static int Range(int min, int max) {
        if (max <= min) return min;
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        const std::uint64_t draws = std::uint64_t{std::mt19937::max()} + 1;
        const std::uint64_t fair = draws - draws % span;  // draws at or past this would favour low values
        std::uint64_t draw = Generator()();
        while (draw >= fair) draw = Generator()();
        return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
    }
    static float Value() { return Range(0.0f, 1.0f); }
    static std::mt19937& Generator() {
        static std::mt19937 generator{12345u};
        return generator;
    }
};

}  // namespace engine
