// The example scenes' own web server on 127.0.0.1 (a free port), answering on its own thread:
// "/data.json" names six pictures, "/img/sheep/N.png" serves each, drawn on the spot.
#pragma once

#include <memory>
#include <string>
#include <thread>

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

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace examples
