// The example scenes' own web server on 127.0.0.1 (a free port), answering on its own thread:
// "/data.json" names six pictures, "/img/sheep/N.png" serves each, drawn on the spot, and the
// two tracking addresses ("/__utm.gif", "/tracking/track.php") note what they are sent.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace examples {

class ExampleServer {
public:
    static constexpr int kPictures = 6;

    ExampleServer();
    ~ExampleServer();
    ExampleServer(const ExampleServer&) = delete;
    ExampleServer& operator=(const ExampleServer&) = delete;

    // False (with a console line) when no port could be had.
    bool Start();
    std::string Url(const std::string& path) const;
    // The tracking requests that came since the last call: the path and a few of the query's values.
    std::vector<std::string> TakeTrackingHits();

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<std::string> hits_;
};

}  // namespace examples
