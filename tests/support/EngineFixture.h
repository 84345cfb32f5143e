// Each test gets a fresh engine: an empty scene, a temporary data folder, a fresh
// preference store, the fixed-step clock, seeded random numbers, and every static service
// back in its first state.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Console.h"

namespace wooltest {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames of the fixed step (1/60 s unless given).
    void Step(int frames = 1, float dt = kFrame) { engine_->RunFrames(frames, dt); }
    // Runs frames until `done` holds, for what happens outside the process (a local server, a
    // child process, a worker thread): the deadline is real time, never a count of frames,
    // which a fast build runs through before the other side has finished. Each frame gives
    // the other side a moment. Whether `done` held in the end.
    bool StepUntil(const std::function<bool()>& done, double seconds = kOutsideWaitSeconds);
    static constexpr double kOutsideWaitSeconds = 20.0;  // real seconds before a wait gives up
    // Makes a new engine on the same data folder (a restart of the program).
    void Restart();
    engine::Engine& engine() { return *engine_; }
    const std::string& dataDir() const { return dataDir_; }
    // Writes a file under the test's own resources folder (the runtime folder's resources
    // are still found through the build's runtime folder when the test doesn't set its own).
    std::string WriteResource(const std::string& relativePath, const std::string& content);
    // Points resources and scenes at a runtime folder inside the test's data folder.
    void UseOwnRuntimeFolder();

    virtual engine::EngineOptions Options();
    static constexpr float kFrame = 1.0f / 60.0f;

    // The device stand-ins the next engine made (by SetUp or Restart) is given.
    engine::DeviceOptions device_;

    engine::ConsoleCapture console_;

private:
    std::unique_ptr<engine::Engine> engine_;
    std::string dataDir_;
    std::string runtimeDir_;
};

// A temporary folder removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace wooltest
