/*
 * Loads sound files into shared, immutable sample buffers and reads them again on demand. FromFile
 * decodes and passes the result to FromSamples, then records the path; that path is what later
 * allows the samples to be dropped and reloaded.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <span>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/DataFile.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// A file that will not decode loads as nothing; the resource cache says so in one line.
const ResourceLoaderRegistrar<AudioClip> registerAudioClip("AudioClip", {".wav", ".ogg"},
                                                           [](const std::string& file) { return AudioClip::FromFile(file); });

}  // namespace

std::optional<DecodedAudio> AudioClip::Decode(const std::string& file, std::string& error) {
    std::string reason;
    const std::optional<std::string> text = DataFile::Read(file, &reason);
    if (!text) {
        error = "cannot read the file (" + reason + ")";
        return std::nullopt;
    }
    // The span views text without copying, so text must live until decoding is done.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text->data()), text->size());
    const std::string extension = std::filesystem::path(file).extension().string();
    // The match is case-sensitive, and every other extension is tried as WAV.
    return extension == ".ogg" ? DecodeOggVorbis(bytes, error) : DecodeWav(bytes, error);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& file, std::string* error) {
    std::string reason;
    std::optional<DecodedAudio> audio = Decode(file, reason);
    if (!audio) {
        if (error) *error = reason;
        return nullptr;
    }
    // The clip is named after the file without folder or extension: "Audio/snip.ogg" gives "snip".
    auto clip = FromSamples(std::filesystem::path(file).stem().string(), std::move(*audio));
    clip->file_ = file;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, DecodedAudio audio) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    // Copied before audio is moved away, and kept apart from data_ so that length and format stay
    // known while the samples are unloaded.
    clip->frames_ = audio.frames();
    clip->channels_ = audio.channels;
    clip->frequency_ = audio.frequency;
    clip->data_ = std::make_shared<const DecodedAudio>(std::move(audio));
    return clip;
}

// 22050 frames at 44100 Hz give 0.5 seconds; a clip with no frequency has length 0.
float AudioClip::length() const { return frequency_ > 0 ? static_cast<float>(frames_) / frequency_ : 0.0f; }

bool AudioClip::LoadAudioData() {
    if (data_) return true;
    if (file_.empty()) return false;
    std::string error;
    if (std::optional<DecodedAudio> audio = Decode(file_, error)) {
        data_ = std::make_shared<const DecodedAudio>(std::move(*audio));
    } else {
        Console::LogError("AudioClip: cannot read the samples of '" + file_ + "' again: " + error);
    }
    return data_ != nullptr;
}

void AudioClip::UnloadAudioData() {
    // Drops only the clip's own share of the buffer.
    if (!file_.empty()) data_.reset();
}

std::shared_ptr<const DecodedAudio> AudioClip::Data() {
    // The result can be ignored, as data_ stays null on failure.
    LoadAudioData();
    return data_;
}

}  // namespace engine
