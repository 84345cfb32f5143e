/*
 * Carries a request from its creation to its result. Get and Post go through Start, which hands
 * the request to the running engine's WebClient or, when it cannot, fails it at once through
 * Finish. The client fills body_ and calls Finish as well, so refusals and finished transfers end
 * in the same state, which the accessors then read.
 */
#include "engine/web/WebRequest.h"

#include "engine/Engine.h"
#include "engine/core/Console.h"
#include "engine/image/ImageFile.h"
#include "engine/render/Texture.h"
#include "engine/web/WebClient.h"

namespace engine {
namespace {

// The match is case-sensitive, so an address beginning with HTTP in capitals is refused.
bool HasWebScheme(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url, std::string body, WebRequestSettings settings)
    : method_(std::move(method)), url_(std::move(url)), requestBody_(std::move(body)), settings_(std::move(settings)) {}

WebRequest::~WebRequest() {
    // The client holds a plain pointer to this request, so dropping the last owner in mid-transfer
    // cancels the transfer, and Finish is not called.
    if (client_) client_->Remove(*this);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebRequestSettings settings) {
    return Start("GET", std::move(url), {}, std::move(settings));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, WebRequestSettings settings) {
    return Start("POST", std::move(url), std::move(body), std::move(settings));
}

std::shared_ptr<WebRequest> WebRequest::Start(std::string method, std::string url, std::string body,
                                              WebRequestSettings settings) {
    ++requestsMade_;
    std::shared_ptr<WebRequest> request(
        new WebRequest(std::move(method), std::move(url), std::move(body), std::move(settings)));
    if (!HasWebScheme(request->url_)) {
        request->Finish(0, "Unsupported address (only http and https are fetched)");
        return request;
    }
    WebClient* client = Engine::HasCurrent() ? Engine::Current().GetModule<WebClient>() : nullptr;
    if (!client) {
        request->Finish(0, "Request could not start: no engine is running");
        return request;
    }
    // The result can be ignored: when Add fails, it has already called Finish with the error.
    client->Add(*request);
    return request;
}

void WebRequest::Finish(long responseCode, std::string error) {
    responseCode_ = responseCode;
    error_ = std::move(error);
    if (tooLarge_) body_.clear();  // a cut-off answer is no answer
    done_ = true;
    if (!error_.empty()) Console::LogWarning("WebRequest: " + method_ + " " + url_ + " failed: " + error_);
}

std::span<const std::uint8_t> WebRequest::bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
}

}  // namespace engine

namespace engine {

std::shared_ptr<Texture> WebRequest::texture() {
    // A call before the request is done does not use up the one decoding try. After a failed
    // decode, later calls return nullptr without decoding or logging again.
    if (textureTried_ || !done_ || !error_.empty()) return texture_;
    textureTried_ = true;
    std::string reason;
    if (std::optional<Image> picture = ImageFile::Decode(bytes(), &reason)) {
        texture_ = std::make_shared<Texture>(std::move(*picture));
    } else {
        Console::LogWarning("WebRequest: the answer from " + url_ + " is not a picture: " + reason);
    }
    return texture_;
}

}  // namespace engine
