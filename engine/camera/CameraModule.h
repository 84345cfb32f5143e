// The engine module that brings camera frames and permission answers to the main thread:
// at the start of every frame each playing feed takes its newest frame, and every pending
// camera-permission request gets its answer.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/EngineModule.h"

namespace engine {

class WebCamTexture;

class CameraModule : public EngineModule {
public:
    explicit CameraModule(Engine& engine);
    void BeginFrame() override;

    void AddFeed(WebCamTexture& feed);
    void RemoveFeed(WebCamTexture& feed);
    void AskPermission(std::function<void(bool granted)> answered);

    // The module of the current engine; nullptr when none runs.
    static CameraModule* Current();

private:
    Engine& engine_;
    std::vector<WebCamTexture*> feeds_;
    std::vector<std::function<void(bool)>> pendingQuestions_;
};

}  // namespace engine
