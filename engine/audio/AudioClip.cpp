#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Console.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

const ResourceLoaderRegistrar<AudioClip> registerAudioClip("AudioClip", {".wav", ".ogg"}, &AudioClip::FromFile);

}  // namespace

std::optional<DecodedAudio> AudioClip::Decode(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error = "cannot read the file";
    std::optional<DecodedAudio> audio;
    if (in || in.eof()) {
        const std::string extension = std::filesystem::path(file).extension().string();
        audio = extension == ".ogg" ? DecodeOggVorbis(bytes, error) : DecodeWav(bytes, error);
    }
    if (!audio) Console::LogError("AudioClip: cannot decode '" + file + "': " + error);
    return audio;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& file) {
    std::optional<DecodedAudio> audio = Decode(file);
    if (!audio) return nullptr;
    auto clip = FromSamples(std::filesystem::path(file).stem().string(), std::move(*audio));
    clip->file_ = file;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, DecodedAudio audio) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->frames_ = audio.frames();
    clip->channels_ = audio.channels;
    clip->frequency_ = audio.frequency;
    clip->data_ = std::make_shared<const DecodedAudio>(std::move(audio));
    return clip;
}

float AudioClip::length() const { return frequency_ > 0 ? static_cast<float>(frames_) / frequency_ : 0.0f; }

bool AudioClip::LoadAudioData() {
    if (data_) return true;
    if (file_.empty()) return false;
    if (std::optional<DecodedAudio> audio = Decode(file_)) data_ = std::make_shared<const DecodedAudio>(std::move(*audio));
    return data_ != nullptr;
}

void AudioClip::UnloadAudioData() {
    if (!file_.empty()) data_.reset();
}

std::shared_ptr<const DecodedAudio> AudioClip::Data() {
    LoadAudioData();
    return data_;
}

}  // namespace engine
