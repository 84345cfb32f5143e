/*
 * Runs the engine with a window but with an audio driver that does not exist, and checks that
 * AudioModule reports this once and that sources still keep time. The first Step tries the device,
 * so the driver variable must be set before it.
 */
#include "engine/audio/AudioModule.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "tests/support/EngineFixture.h"
#include "tests/engine/audio/TestClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace wooltest {
namespace {

// A windowed run (on SDL's offscreen video driver) on a machine whose audio will not open.
class AudioModuleWithoutDevice : public EngineFixture {
protected:
    void SetUp() override {
        if (const char* old = getenv("SDL_AUDIODRIVER")) oldDriver_ = old;
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        // The variable is set before the base fixture starts and put back after it is torn down,
        // so the whole run sees the missing driver.
        EngineFixture::SetUp();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        oldDriver_.empty() ? unsetenv("SDL_AUDIODRIVER") : setenv("SDL_AUDIODRIVER", oldDriver_.c_str(), 1);
    }
    engine::EngineOptions Options() override {
        engine::EngineOptions options = EngineFixture::Options();
        // A headless run has no audio device, so the failed open would not be reached.
        options.headless = false;
        return options;
    }
    std::string oldDriver_;
};

TEST_F(AudioModuleWithoutDevice, AMissingDeviceIsOneLineAndClipsStillEndOnTime) {
    auto* module = engine().GetModule<engine::AudioModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(console_.Count("no audio"), 0) << "the device is tried at the first frame";
    Step();
    EXPECT_FALSE(module->hasDevice());
    EXPECT_EQ(console_.Count("no audio"), 1) << console_.All();
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    // 11025 samples at 44100 Hz last 0.25 s, which is 15 frames of 1/60 s: playing after 14, ended
    // after 15.
    source->clip = engine::AudioClip::FromSamples("beep", {1, 44100, std::vector<float>(44100 / 4, 0.1f)});
    source->Play();
    Step(14);
    EXPECT_TRUE(source->isPlaying());
    Step(1);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace wooltest
