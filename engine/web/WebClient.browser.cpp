/*
 * Carries web requests through Emscripten's Fetch API, with the fetch pointer standing in as the
 * CURL* key of transfers_. Add starts a fetch and ties it to a Transfer through userData; the
 * callback only notes the status there. The next BeginFrame passes finished fetches to Complete,
 * which fills in the request. Closing a running fetch calls its error callback, so a Transfer must
 * be deleted after the close, never before.
 */
#include "engine/web/WebClient.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/web/WebRequest.h"

namespace engine {

ENGINE_MODULE(WebClient, 810);

// A fetch in flight: the header list it was given must live as long as it does.
struct WebClient::Transfer {
    WebRequest* request = nullptr;
    std::vector<std::string> headerText;
    std::vector<const char*> headers;
    bool finished = false;
    long status = 0;
};

WebClient::WebClient(Engine& /*engine*/) {}

WebClient::~WebClient() {
    for (auto& [handle, transfer] : transfers_) {
        emscripten_fetch_close(static_cast<emscripten_fetch_t*>(handle));
        // Cleared before Finish, so the request no longer points to a client that is going away.
        transfer->request->client_ = nullptr;
        transfer->request->Finish(0, "Request aborted: the engine stopped");
        delete transfer;
    }
}

bool WebClient::Add(WebRequest& request) {
    auto* transfer = new Transfer{&request, {}, {}, false, 0};
    for (const auto& [name, value] : request.settings_.headers) {
        transfer->headerText.push_back(name);
        transfer->headerText.push_back(value);
    }
    // Pointers are taken only once headerText is complete, since a growing vector moves its
    // strings. One header Accept: text/plain gives "Accept", "text/plain", null; the null ends the
    // list.
    for (const std::string& text : transfer->headerText) transfer->headers.push_back(text.c_str());
    transfer->headers.push_back(nullptr);

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    // The init call zeroed the struct, so leaving out the last byte keeps the name terminated.
    std::strncpy(attributes.requestMethod, request.method_.c_str(), sizeof attributes.requestMethod - 1);
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.userData = transfer;
    // The browser calls back between frames; the answer waits for the next BeginFrame.
    auto finished = [](emscripten_fetch_t* fetch) {
        auto* done = static_cast<Transfer*>(fetch->userData);
        done->finished = true;
        done->status = fetch->status;
    };
    attributes.onsuccess = finished;
    attributes.onerror = finished;
    attributes.requestHeaders = transfer->headers.data();
    // Seconds become milliseconds, 30 giving 30000; otherwise the zero from the init call stays
    // and means no limit.
    if (request.settings_.timeoutSeconds > 0.0f) {
        attributes.timeoutMSecs = static_cast<unsigned long>(request.settings_.timeoutSeconds * 1000.0f);
    }
    if (request.method_ == "POST") {
        // Only a pointer to the request's own body is passed, so the body must stay unchanged
        // while the fetch runs.
        attributes.requestData = request.requestBody_.data();
        attributes.requestDataSize = request.requestBody_.size();
    }
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, request.url_.c_str());
    if (fetch == nullptr) {
        delete transfer;
        request.Finish(0, "Request could not start: the browser refused it");
        return false;
    }
    request.client_ = this;
    transfers_[fetch] = transfer;
    return true;
}

void WebClient::Remove(WebRequest& request) {
    for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
        if (it->second->request != &request) continue;
        emscripten_fetch_close(static_cast<emscripten_fetch_t*>(it->first));
        delete it->second;
        transfers_.erase(it);
        break;
    }
    request.client_ = nullptr;
}

void WebClient::BeginFrame() {
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        if (!it->second->finished) {
            ++it;
            continue;
        }
        CURL* handle = it->first;
        // Erased before Complete closes the fetch, so the map holds no closed handle and the loop
        // keeps a valid iterator.
        it = transfers_.erase(it);
        Complete(handle, 0);
    }
}

void WebClient::Complete(CURL* handle, int /*result*/) {
    auto* fetch = static_cast<emscripten_fetch_t*>(handle);
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    WebRequest& request = *transfer->request;
    const long status = transfer->status;
    std::string error;
    // An answer of exactly the limit still passes; a larger one leaves body_ unfilled but its
    // status is still reported.
    if (fetch->numBytes > request.settings_.maxResponseBytes) {
        error = "Response too large: more than " + std::to_string(request.settings_.maxResponseBytes) + " bytes";
    } else {
        // Copied before the close below, which frees the fetch's data. A 404 keeps its body and
        // also gets an error line.
        request.body_.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
        if (status == 0) error = "Request failed: the browser could not reach " + request.url_;
        else if (status >= 400) error = "HTTP error " + std::to_string(status);
    }
    emscripten_fetch_close(fetch);
    delete transfer;
    request.client_ = nullptr;
    request.Finish(status, std::move(error));
}

}  // namespace engine
