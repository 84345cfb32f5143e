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
    // Uniform in [min, max) for ints; min when the range is empty.
    static int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(Generator());
    }
    static float Value() { return Range(0.0f, 1.0f); }
    static std::mt19937& Generator() {
        static std::mt19937 generator{12345u};
        return generator;
    }
};

}  // namespace engine
