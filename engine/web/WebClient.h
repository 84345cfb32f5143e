// The engine module that carries web requests: one libcurl multi handle, advanced without
// waiting at the start of every frame (and once when a request starts, so it connects at
// once). Finished transfers are handed to their WebRequest there, on the main thread.
// libcurl resolves names on its own thread, so even a slow name server never stalls a frame.
#pragma once

#include <cstddef>
#include <map>

#include "engine/core/EngineModule.h"

typedef void CURLM;
typedef void CURL;

namespace engine {

class WebRequest;

class WebClient : public EngineModule {
public:
    explicit WebClient(Engine& engine);
    ~WebClient() override;

    void BeginFrame() override;

    // Starts the transfer of a request; false (with the request's error set) when libcurl
    // refuses it.
    bool Add(WebRequest& request);
    // Stops a transfer whose request is going away.
    void Remove(WebRequest& request);
    int inFlight() const { return static_cast<int>(transfers_.size()); }

private:
    struct Transfer;
    static size_t WriteBody(char* data, size_t size, size_t count, void* user);
    void Advance();
    void Complete(CURL* easy, int result);

    CURLM* multi_ = nullptr;
    std::map<CURL*, Transfer*> transfers_;
};

}  // namespace engine
