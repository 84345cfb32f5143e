// The machine's limit for a frame's pixels: a plain loop that alpha-blends as many pixels as
// the frame blends and writes as many opaque ones, into a screen-sized RGBA buffer from an
// RGBA source of varied alpha, on as many threads as the process may use (taskset narrows
// it). It leaves out everything a rasteriser adds: triangles, texture filtering and
// coordinates, tints, state changes; so it is the floor a drawing of those pixels can reach.
#pragma once

#include <sched.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace bench {

class PlainBlend {
public:
    PlainBlend(int width, int height) : screen_(static_cast<std::size_t>(width) * height * 4, 90) {
        constexpr int kSide = 256;
        source_.resize(kSide * kSide * 4);
        for (std::size_t i = 0; i < source_.size(); ++i) {
            source_[i] = static_cast<std::uint8_t>(i % 4 == 3 ? (i / 4) % 251 : (i * 37) % 256);
        }
    }

    // The processor threads this process may run on.
    static int Threads() {
        cpu_set_t set;
        return sched_getaffinity(0, sizeof set, &set) == 0 ? std::max(1, CPU_COUNT(&set)) : 1;
    }

    // Blends `blended` pixels and writes `opaque` pixels, shared among the threads.
    void Run(double blended, double opaque) {
        const int threads = Threads();
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([this, t, threads, blended, opaque] {
                const std::size_t pixels = screen_.size() / 4;
                const std::size_t share = pixels / threads;
                std::uint8_t* part = screen_.data() + share * t * 4;
                Cover(part, share, static_cast<std::size_t>(blended / threads), true);
                Cover(part, share, static_cast<std::size_t>(opaque / threads), false);
            });
        }
        for (std::thread& w : workers) w.join();
    }

    std::uint8_t checksum() const { return screen_[screen_.size() / 2]; }

private:
    // Walks its part of the screen as often as `count` asks, a row of the source at a time.
    void Cover(std::uint8_t* part, std::size_t partPixels, std::size_t count, bool blend) {
        const std::size_t sourcePixels = source_.size() / 4;
        std::size_t at = 0;
        while (count > 0) {
            const std::size_t n = std::min({count, sourcePixels, partPixels - at});
            if (blend) {
                Blend(source_.data(), part + at * 4, n);
            } else {
                std::memcpy(part + at * 4, source_.data(), n * 4);
            }
            count -= n;
            at = (at + n) % partPixels;
        }
    }

    // colour = source * alpha + target * (1 - alpha), each channel (alpha too) in 16 bits,
    // a pixel at a time so that the compiler spreads it over vector registers.
    static void Blend(const std::uint8_t* __restrict source, std::uint8_t* __restrict target, std::size_t n) {
        for (std::size_t p = 0; p < n; ++p) {
            const std::uint16_t a = source[p * 4 + 3];
            for (int c = 0; c < 4; ++c) {
                const auto mixed =
                    static_cast<std::uint16_t>(source[p * 4 + c] * a + target[p * 4 + c] * (255 - a) + 128);
                target[p * 4 + c] = static_cast<std::uint8_t>((mixed + (mixed >> 8)) >> 8);
            }
        }
    }

    std::vector<std::uint8_t> screen_;
    std::vector<std::uint8_t> source_;
};

}  // namespace bench
