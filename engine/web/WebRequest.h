// A web request (GET, or POST with a body) that starts at once and completes in the
// background; the engine's WebClient module drives it at the start of every frame, so
// isDone() only changes between frames and nothing here ever blocks the frame loop.
//
// Only http and https addresses are fetched (redirects included). A failed request
// reports a one-line error() (a transport failure, a timeout, an answer larger than the
// limit, or an HTTP status of 400 and above) and writes that line to the engine console.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

namespace engine {

class WebClient;
class Texture;

struct WebRequestSettings {
    std::map<std::string, std::string> headers;   // sent as "Name: value"
    float timeoutSeconds = 30.0f;                  // whole transfer, seconds; <= 0: no limit
    std::size_t maxResponseBytes = 32u << 20;      // larger answers fail; default 32 MiB
};

class WebRequest {
public:
    static std::shared_ptr<WebRequest> Get(std::string url, WebRequestSettings settings = {});
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, WebRequestSettings settings = {});

    // How many requests this process has asked for (started or refused), so a run can be
    // checked for network use.
    static long requestsMade() { return requestsMade_; }

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    bool isDone() const { return done_; }
    // Empty on success; otherwise one line saying what went wrong.
    const std::string& error() const { return error_; }
    // The HTTP status (200, 404, ...); 0 when no answer arrived.
    long responseCode() const { return responseCode_; }
    // The answer's body, whole; also kept for HTTP errors.
    const std::string& text() const { return body_; }
    std::span<const std::uint8_t> bytes() const;
    // The body decoded as a PNG or JPEG picture, made on first use; nullptr when the request
    // has not finished well or the body is not a picture.
    std::shared_ptr<Texture> texture();

private:
    friend class WebClient;
    WebRequest(std::string method, std::string url, std::string body, WebRequestSettings settings);
    static std::shared_ptr<WebRequest> Start(std::string method, std::string url, std::string body,
                                             WebRequestSettings settings);
    void Finish(long responseCode, std::string error);

    std::string method_;
    std::string url_;
    std::string requestBody_;
    WebRequestSettings settings_;
    std::string body_;
    std::string error_;
    long responseCode_ = 0;
    bool done_ = false;
    bool tooLarge_ = false;               // set by the client when the body passed the limit
    WebClient* client_ = nullptr;          // while in flight
    std::shared_ptr<Texture> texture_;
    bool textureTried_ = false;
    static inline long requestsMade_ = 0;
};

}  // namespace engine
