#include "app/examples/ExampleServer.h"

#include <httplib.h>

#include <cmath>
#include <thread>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "engine/image/PngCodec.h"

namespace examples {

namespace {
// A round woolly sheep face of a colour of its own, on a clear background.
std::string SheepPicture(int number) {
    // The size depends on the number, so the pictures differ in shape: 1 is 128 by 96, 2 is 160 by
    // 120 and 3 is 96 by 96.
    const int width = 96 + 32 * (number % 3);
    const int height = 96 + 24 * ((number + 1) % 2);
    engine::Image image(width, height, engine::PixelFormat::RGBA32);
    const float hue = static_cast<float>(number) / ExampleServer::kPictures;
    const float cx = width / 2.0f;
    const float cy = height / 2.0f;
    const float radius = std::min(width, height) * 0.45f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = static_cast<float>(x) - cx;
            const float dy = static_cast<float>(y) - cy;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // Runs from 0 to 1 and shades the wool. For picture 3 hue is 0.5, so red and green lie
            // between 150 and 200 and blue between 200 and 250.
            const float curl = 0.5f + 0.5f * std::sin(dx * 0.5f) * std::cos(dy * 0.5f);
            std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            const bool wool = distance < radius;
            const bool face = std::abs(dx) < radius * 0.35f && dy < radius * 0.2f && dy > -radius * 0.6f;
            pixel[0] = static_cast<std::uint8_t>(face ? 70 : 150 + 100 * curl * (1 - hue));
            pixel[1] = static_cast<std::uint8_t>(face ? 50 : 150 + 100 * curl * hue);
            pixel[2] = static_cast<std::uint8_t>(face ? 40 : 200 + 50 * curl);
            pixel[3] = wool ? 255 : 0;
        }
    }
    const std::vector<std::uint8_t> png = engine::PngCodec::Encode(image);
    return {png.begin(), png.end()};
}
}  // namespace

// One request a connection: the server's stop joins every connection's thread, so a kept
// connection froze the end of an example scene, and a client reusing a connection the server
// was just closing got an empty reply.
ExampleServer::ExampleServer() : server_(std::make_unique<httplib::Server>()) {
    server_->set_keep_alive_max_count(1);
}

// The thread is joinable only after a successful Start. It must be joined before the members go:
// destroying a joinable std::thread ends the program, and the handlers use mutex_ and hits_.
ExampleServer::~ExampleServer() {
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

bool ExampleServer::Start() {
    server_->Get("/data.json", [](const httplib::Request&, httplib::Response& res) {
        nlohmann::json data = {{"title", "Fetched from the example's server"}, {"images", nlohmann::json::array()}};
        for (int i = 1; i <= kPictures; ++i) data["images"].push_back("sheep/" + std::to_string(i) + ".png");
        res.set_content(data.dump(), "application/json");
    });
    server_->Get(R"(/img/sheep/(\d)\.png)", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(SheepPicture(std::stoi(req.matches[1])), "image/png");
    });
    const auto note = [this](const httplib::Request& req, httplib::Response& res) {
        std::string hit = req.path;
        for (const char* name : {"utmp", "utme", "tag"}) {
            if (req.has_param(name)) hit += std::string(" ") + name + "=" + req.get_param_value(name);
        }
        std::lock_guard lock(mutex_);
        hits_.push_back(hit);
        res.set_content("GIF89a", "image/gif");
    };
    server_->Get("/__utm.gif", note);
    server_->Get("/tracking/track.php", note);
    server_->set_tcp_nodelay(true);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        engine::Console::LogError("ExampleServer: no port on 127.0.0.1");
        return false;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the server runs is lost, and the join at the end would then wait for ever
    // (a scene that ends in the frame it began); the server runs a moment after the thread starts.
    while (!server_->is_running()) std::this_thread::yield();
    return true;
}

std::vector<std::string> ExampleServer::TakeTrackingHits() {
    std::lock_guard lock(mutex_);
    return std::exchange(hits_, {});
}

std::string ExampleServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace examples
