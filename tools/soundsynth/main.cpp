// soundsynth: writes the game's sounds as WAV files.
//   soundsynth --out DIR [--quiet] NAME...   synthesise each named recipe into DIR/NAME.wav
//   soundsynth --list                         print every recipe's name
// Prints each file's length, peak and RMS level (unless --quiet), and fails on an unknown
// name, a file it cannot write, or a sound that is silent or would clip.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Recipes.h"
#include "WavFile.h"

namespace {

constexpr float kClipLevel = 0.999f;      // a peak above this would clip in 16 bits
constexpr float kSilentLevel = 0.01f;     // a peak below this (-40 dBFS) means a broken recipe

double Decibels(float level) { return level > 0.0f ? 20.0 * std::log10(level) : -200.0; }

int Usage() {
    std::fprintf(stderr, "usage: soundsynth --out DIR [--quiet] NAME...\n       soundsynth --list\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    bool quiet = false;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--list") {
            for (const auto& [name, recipe] : synth::Recipes::All()) std::printf("%s\n", name.c_str());
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            names.push_back(arg);
        }
    }
    if (outDir.empty() || names.empty()) return Usage();

    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "soundsynth: cannot make '%s': %s\n", outDir.c_str(), ec.message().c_str());
        return 1;
    }
    int failures = 0;
    for (const std::string& name : names) {
        const auto recipe = synth::Recipes::All().find(name);
        if (recipe == synth::Recipes::All().end()) {
            std::fprintf(stderr, "soundsynth: no recipe named '%s'\n", name.c_str());
            ++failures;
            continue;
        }
        const synth::Sound sound = recipe->second();
        const float peak = sound.Peak();
        if (peak > kClipLevel || peak < kSilentLevel) {
            std::fprintf(stderr, "soundsynth: '%s' has a peak of %.3f, outside %.2f..%.3f\n", name.c_str(), peak,
                         kSilentLevel, kClipLevel);
            ++failures;
            continue;
        }
        std::string error;
        const std::string path = (std::filesystem::path(outDir) / (name + ".wav")).string();
        if (!synth::WavFile::Write(path, sound, error)) {
            std::fprintf(stderr, "soundsynth: %s\n", error.c_str());
            ++failures;
            continue;
        }
        if (!quiet) {
            std::printf("%-22s %6.3f s  peak %6.1f dBFS  rms %6.1f dBFS\n", name.c_str(), sound.seconds(),
                        Decibels(peak), Decibels(sound.Rms()));
        }
    }
    return failures == 0 ? 0 : 1;
}
