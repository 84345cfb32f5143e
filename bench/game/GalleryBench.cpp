// The picture page's album opened over a folder of 100 saved pictures (468 x 624, the size a
// 540 x 960 screen saves, each with the thumbnail its save wrote). Figures an iteration,
// interleaved with the reference:
//   open_ms      PictureAlbum::Open: the folder listed, 100 thumbnails read into textures;
//   full_read_ms the reference: the same 100 pictures read at full size, what an album
//                without thumbnails would read to show them;
//   thumbs_kb    the thumbnails' pixels held in memory, against full_kb for the full pictures.
// Left out: the files come from the operating system's cache (read once before timing), and
// the one-off cost of a folder whose pictures have no thumbnails yet (first_open_ms, one run,
// untimed by the loop: each picture is then read once and its thumbnail written).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "bench/common/Clocks.h"
#include "engine/Engine.h"
#include "engine/image/ImageFile.h"
#include "engine/image/PngCodec.h"
#include "game/barber/PictureAlbum.h"

namespace {

namespace fs = std::filesystem;
constexpr int Pictures = 100;
constexpr int Width = 468, Height = 624;

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A picture with some detail in it (a PNG of one colour would read unrealistically fast).
std::vector<std::uint8_t> MadePicture(int seed) {
    engine::Image image(Width, Height, engine::PixelFormat::RGB24);
    for (int y = 0; y < Height; ++y) {
        std::uint8_t* row = image.Row(y);
        for (int x = 0; x < Width * 3; ++x) row[x] = static_cast<std::uint8_t>((x * 7 + y * 13 + seed * 31) ^ (x * y));
    }
    return engine::PngCodec::Encode(image);
}

void OpenTheAlbum(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / "woolgame-bench-gallery";
    fs::remove_all(data);
    fs::create_directories(data);
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = data.string();
    engine::Engine engine(options);
    std::vector<std::string> paths;
    for (int i = 0; i < Pictures; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "KLP_2026-01-01_12-%02d-%02d.png", i / 60, i % 60);
        paths.push_back((data / name).string());
        const auto png = MadePicture(i);
        std::ofstream(paths.back(), std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                            static_cast<std::streamsize>(png.size()));
    }
    game::PictureAlbum album;
    auto start = Clock::now();
    album.Open(data.string());  // makes every thumbnail
    const double firstOpenMs = Since(start);
    if (static_cast<int>(album.Pictures().size()) != Pictures) state.SkipWithError("not every picture opened");
    for (const auto& p : paths) benchmark::DoNotOptimize(engine::ImageFile::ReadBytes(p));  // into the cache

    double openMs = 0.0, fullMs = 0.0, thumbBytes = 0.0, fullBytes = 0.0;
    int iterations = 0;
    bench::LoopClocks clocks(state);
    for (auto _ : state) {
        start = Clock::now();
        album.Open(data.string());
        openMs += Since(start);
        start = Clock::now();
        fullBytes = 0.0;
        for (const auto& p : paths) {
            auto full = engine::ImageFile::Load(p);
            fullBytes += full ? static_cast<double>(full->pixels.size()) : 0.0;
        }
        fullMs += Since(start);
        ++iterations;
    }
    clocks.Stop();
    for (const auto& p : album.Pictures()) thumbBytes += static_cast<double>(p.thumb->image().pixels.size());
    state.counters["open_ms"] = openMs / iterations;
    state.counters["full_read_ms"] = fullMs / iterations;
    state.counters["first_open_ms"] = firstOpenMs;
    state.counters["thumbs_kb"] = thumbBytes / 1024.0;
    state.counters["full_kb"] = fullBytes / 1024.0;
    engine.Shutdown();
    std::error_code ignored;
    fs::remove_all(data, ignored);
}

}  // namespace

BENCHMARK(OpenTheAlbum)->Unit(benchmark::kMillisecond)->Iterations(5);
