/*
 * Opens an AudioDevice under a driver chosen through SDL_AUDIODRIVER: with SDL's dummy driver Open
 * must return a device, with an unknown one null and a single console line.
 */
#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "engine/core/Console.h"

namespace wooltest {
namespace {

using engine::AudioDevice;

// Sets SDL's audio driver for one test and puts the old choice back.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver) {
        // An empty old_ stands for a variable that was not set, and the destructor then unsets it.
        if (const char* old = getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriver() { old_.empty() ? unsetenv("SDL_AUDIODRIVER") : setenv("SDL_AUDIODRIVER", old_.c_str(), 1); }

private:
    std::string old_;
};

TEST(AudioDevice, HelloSdlsDummyDriverOpensAnOutput) {
    // Declared before the device, so the variable is put back after the device is gone.
    AudioDriver driver("dummy");
    auto device = AudioDevice::Open(44100, [](float*, int) {});
    EXPECT_NE(device, nullptr);
}

TEST(AudioDevice, NoDeviceIsOneLineAndNothingElse) {
    AudioDriver driver("no-such-driver");
    engine::ConsoleCapture console;
    auto device = AudioDevice::Open(44100, [](float*, int) {});
    EXPECT_EQ(device, nullptr);
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_NE(console.Lines()[0].text.find("sound runs silently"), std::string::npos);
}

}  // namespace
}  // namespace wooltest
