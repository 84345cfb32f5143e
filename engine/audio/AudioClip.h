// A sound loaded from the resources folder (Resources::Load<AudioClip>("Audio/snip") finds
// Audio/snip.wav or Audio/snip.ogg). The samples are decoded once, at load, into the mixer's
// float format; UnloadAudioData frees them and the clip reads its file again when it next
// plays. A file that will not decode loads as no clip, with one console line (the
// resource cache's).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioDecoder.h"

namespace engine {

class AudioClip {
public:
    // Decodes a .wav or .ogg file; nothing when it will not decode, with the reason in
    // `error` when given.
    static std::shared_ptr<AudioClip> FromFile(const std::string& file, std::string* error = nullptr);
    // A clip made in code (generated tones, tests).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, DecodedAudio audio);

    const std::string& name() const { return name_; }
    float length() const;  // seconds
    int samples() const { return frames_; }  // frames per channel
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }  // Hz

    bool isLoaded() const { return data_ != nullptr; }
    // Reads the samples again if they were unloaded; false (one console line) if that fails.
    bool LoadAudioData();
    // Frees the samples; voices already playing keep their own reference to them. Clips
    // made in code keep theirs, having no file to read them from again.
    void UnloadAudioData();
    // The samples for a voice, loading them first when needed; empty when they cannot be had.
    std::shared_ptr<const DecodedAudio> Data();

private:
    static std::optional<DecodedAudio> Decode(const std::string& file, std::string& error);

    std::string name_;
    std::string file_;  // empty for clips made in code
    int frames_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
    std::shared_ptr<const DecodedAudio> data_;
};

}  // namespace engine
