// Images downloading 200 small pictures (48 x 48 PNG, about 9 KB each) from a web server on
// 127.0.0.1 with 3 workers, against a plain sequential libcurl loop fetching the same 200 in
// the same run (one easy handle, kept-alive connection, bytes kept in memory).
//   images_ms     from the first registration until all 200 are stored and marked downloaded
//   longest_frame_ms  the longest engine frame meanwhile (input to end of frame), the first
//                 frame left out (first_frame_ms: it sets the renderer up); frames_over_20ms
//   frames        frames it took
//   curl_ms       the plain loop's total
// Paced runs frames at 60 a second, as the game does (each frame waits out its 16.7 ms);
// Unpaced runs them back to back. The plain loop leaves out what Images adds: the decode
// check, writing each file (new file, then rename), the stored downloaded flag (one preference
// save each), and the frames themselves.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "bench/common/Clocks.h"
#include "engine/Engine.h"
#include "engine/core/ServiceResets.h"
#include "engine/image/PngCodec.h"
#include "lib/remote/Images.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kImages = 200;
constexpr int kWorkers = 3;
constexpr int kSide = 48;  // pixels
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kFrameBudgetMs = 20.0;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::string Picture() {
    engine::Image image(kSide, kSide, engine::PixelFormat::RGBA32);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
    const std::vector<std::uint8_t> png = engine::PngCodec::Encode(image);
    return {png.begin(), png.end()};
}

class Server {
public:
    Server() : picture_(Picture()) {
        server_.Get(R"(/img/(\d+)\.png)", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(picture_, "image/png");
        });
        server_.set_tcp_nodelay(true);  // else each answer's body waits on the client's delayed ACK
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~Server() {
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::size_t pictureBytes() const { return picture_.size(); }

private:
    std::string picture_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

struct ImagesRun {
    double totalMs = 0;
    double firstFrameMs = 0;    // the engine's first frame, which sets the renderer up
    double longestFrameMs = 0;  // every later frame
    int frames = 0;
    int slowFrames = 0;         // later frames over 20 ms
};

ImagesRun DownloadWithImages(const Server& server, bool paced) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "woolgame-bench-images";
    std::filesystem::remove_all(data);
    engine::ServiceResets::ResetAll();
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = data.string();
    engine::Engine engine(options);
    lib::Images::Init();
    lib::Images::workers = kWorkers;
    lib::Images::SetBaseURL(server.Url("/img/"));

    ImagesRun run;
    const Clock::time_point start = Clock::now();
    std::vector<lib::ImageInfo*> images;
    for (int i = 0; i < kImages; ++i) images.push_back(lib::Images::Register(std::to_string(i) + ".png"));
    const auto allStored = [&images] {
        return std::all_of(images.begin(), images.end(), [](lib::ImageInfo* i) { return i->isDownloaded() || i->isMissing; });
    };
    while (!allStored()) {
        const Clock::time_point frameStart = Clock::now();
        engine.Frame(static_cast<float>(kFrameSeconds));
        const double spent = Milliseconds(Clock::now() - frameStart);
        if (run.frames == 0) {
            run.firstFrameMs = spent;
        } else {
            run.longestFrameMs = std::max(run.longestFrameMs, spent);
            run.slowFrames += spent > kFrameBudgetMs ? 1 : 0;
        }
        ++run.frames;
        if (paced) std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(kFrameSeconds));
    }
    run.totalMs = Milliseconds(Clock::now() - start);
    engine.Shutdown();
    return run;
}

std::size_t Keep(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

double DownloadWithCurl(const Server& server) {
    const Clock::time_point start = Clock::now();
    CURL* easy = curl_easy_init();
    std::string body;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Keep);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    for (int i = 0; i < kImages; ++i) {
        body.clear();
        curl_easy_setopt(easy, CURLOPT_URL, server.Url("/img/" + std::to_string(i) + ".png").c_str());
        if (curl_easy_perform(easy) != CURLE_OK || body.size() != server.pictureBytes()) std::abort();
    }
    curl_easy_cleanup(easy);
    return Milliseconds(Clock::now() - start);
}

void ImagesDownload(benchmark::State& state, bool paced) {
    Server server;
    double imagesMs = 0, curlMs = 0, longest = 0, first = 0, frames = 0, slow = 0;
    bench::LoopClocks clocks(state);
    for (auto _ : state) {
        const ImagesRun run = DownloadWithImages(server, paced);
        imagesMs += run.totalMs;
        frames += run.frames;
        longest = std::max(longest, run.longestFrameMs);
        first = std::max(first, run.firstFrameMs);
        slow += run.slowFrames;
        curlMs += DownloadWithCurl(server);
    }
    clocks.Stop();
    const double n = static_cast<double>(state.iterations());
    state.counters["images_ms"] = imagesMs / n;
    state.counters["curl_ms"] = curlMs / n;
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = frames / n;
    state.counters["first_frame_ms"] = first;
    state.counters["frames_over_20ms"] = slow / n;
}

void Paced(benchmark::State& state) { ImagesDownload(state, true); }
void Unpaced(benchmark::State& state) { ImagesDownload(state, false); }

}  // namespace

BENCHMARK(Paced)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Unpaced)->Unit(benchmark::kMillisecond)->Iterations(3);
