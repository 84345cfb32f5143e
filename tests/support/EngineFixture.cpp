/*
 * Builds and tears down the engine a test runs on, with a data folder of its own under the
 * system's temporary folder. Each engine made here takes its settings from Options(), which reads
 * the members at that moment, so a changed device_ or runtime folder counts only once another
 * engine is built.
 */
#include "tests/support/EngineFixture.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/ServiceResets.h"

namespace wooltest {
namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "woolgame-test-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern, which then names the real folder; on failure the
    // path stays empty and the destructor removes nothing.
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
}

TempDir::~TempDir() {
    std::error_code error;
    if (!path_.empty()) fs::remove_all(path_, error);
}

engine::EngineOptions EngineFixture::Options() {
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = dataDir_;
    options.runtimeDir = runtimeDir_;
    options.fixedDeltaTime = 0.02f;
    options.seed = 12345;
    options.product = {"Wool Test", "1.0.0", "woolgame-test"};
    options.device = device_;
    return options;
}

bool EngineFixture::StepUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Asked once more, because the last frame may have met the condition just as the time ran out.
    return done();
}

void EngineFixture::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "woolgame-test-XXXXXX").string();
    dataDir_ = mkdtemp(pattern.data()) ? pattern : std::string();
    ASSERT_FALSE(dataDir_.empty());
    engine::ServiceResets::ResetAll();
    engine_ = std::make_unique<engine::Engine>(Options());
}

void EngineFixture::TearDown() {
    // The engine goes first, so that it never runs on reset services or a removed folder.
    engine_.reset();
    engine::ServiceResets::ResetAll();
    std::error_code error;
    fs::remove_all(dataDir_, error);
}

void EngineFixture::Restart() {
    engine_->Shutdown();
    engine_.reset();
    engine::ServiceResets::ResetAll();
    engine_ = std::make_unique<engine::Engine>(Options());
}

void EngineFixture::UseOwnRuntimeFolder() {
    runtimeDir_ = (fs::path(dataDir_) / "runtime").string();
    fs::create_directories(fs::path(runtimeDir_) / "resources");
    fs::create_directories(fs::path(runtimeDir_) / "scenes");
    fs::create_directories(fs::path(runtimeDir_) / "streaming");
    // Assigning alone would construct the new engine while the old one still lives. References
    // taken from engine() earlier are invalid after this.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(Options());
}

std::string EngineFixture::WriteResource(const std::string& relativePath, const std::string& content) {
    if (runtimeDir_.empty()) UseOwnRuntimeFolder();
    // The path starts at the runtime folder, so "resources/a.txt" is written to
    // runtime/resources/a.txt.
    const fs::path file = fs::path(runtimeDir_) / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
}

}  // namespace wooltest
