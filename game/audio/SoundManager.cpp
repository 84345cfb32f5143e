#include "game/audio/SoundManager.h"

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeDescription.h"
#include "game/shell/base/Singleton.h"

namespace game {

REGISTER_COMPONENT(SoundManager) {
    d.Field("sfx", &SoundManager::sfx);
    d.Field("music", &SoundManager::music);
}

namespace {

const engine::ServiceResetRegistrar reset("SoundManager", [] {
    SoundManager::sInst = nullptr;
    SoundManager::soundMode = 1;
});

constexpr std::array<std::string_view, SoundManager::SFX_COUNT> kSfxNames = {
    "SFX_MENU_SELECT", "SFX_MENU_CANCEL", "SFX_TOOL_SEELCT", "SFX_CAPTURE",
    "SFX_SCISSORS_SNIP_01", "SFX_SCISSORS_SNIP_02", "SFX_SCISSORS_SNIP_03",
    "SFX_CLIPPERS_IDLE", "SFX_CLIPPERS_CUTTING", "SFX_HAIRSPRAY", "SFX_COMBING",
    "SFX_AHHHS_01", "SFX_AHHHS_02", "SFX_AHHHS_03", "SFX_AHHHS_04",
    "SFX_TOOL_SWIPE", "SFX_BUBBLES", "SFX_TOWEL_DRY", "SFX_BELL_ON_DOOR", "SFX_HAIRDRYER", "SFX_HAIRDRYER_OFF",
    "SFX_GROWER_01", "SFX_GROWER_02", "SFX_GROWER_03",
    "SFX_CLIP_01", "SFX_CLIP_02", "SFX_CLIP_03", "SFX_CLIP_04",
    "SFX_BUBBLING_01", "SFX_BUBBLING_02", "SFX_BUBBLING_03",
    "SFX_COMBING_01", "SFX_COMBING_02", "SFX_COMBING_03"};

constexpr std::array<std::string_view, 3> kMusicNames = {"MUSIC_MAIN_MENU", "MUSIC_BARBER", "MUSIC_OFF"};

// The audio engine counts delayed starts in samples at this rate.
constexpr float kDelayReferenceRate = static_cast<float>(engine::AudioSource::kDelayReferenceFrequency);  // Hz

}  // namespace

std::string_view SoundManager::SfxName(eSfx sound) {
    const int i = static_cast<int>(sound);
    return i >= 0 && i < SFX_COUNT ? kSfxNames[i] : std::string_view("SFX_UNKNOWN");
}

std::string_view SoundManager::MusicName(eMusic track) {
    const int i = static_cast<int>(track);
    return i >= 0 && i < static_cast<int>(kMusicNames.size()) ? kMusicNames[i] : std::string_view("MUSIC_UNKNOWN");
}

void SoundManager::Awake() { RegisterSingleton(sInst, *this); }

engine::AudioSource* SoundManager::Slot(int sound) const {
    if (sound < 0 || sound >= static_cast<int>(sfx.size())) return nullptr;
    return sfx[sound].Get();
}

engine::AudioSource* SoundManager::SlotOrReport(eSfx sound) const {
    engine::AudioSource* source = Slot(sound);
    if (!source) Global::DebugLogError("No sound to play: " + std::string(SfxName(sound)));
    return source;
}

void SoundManager::PlaySound(eSfx sound, bool interrupt) {
    if (soundMode == 0) return;
    engine::AudioSource* source = SlotOrReport(sound);
    if (source && (interrupt || !source->isPlaying())) source->Play();
}

void SoundManager::PlaySound(eSfx sound, int randomVariations, bool interrupt) {
    if (randomVariations > 0 && !interrupt) {
        for (int k = 0; k < randomVariations; ++k) {
            engine::AudioSource* member = Slot(sound + k);
            if (member && member->isPlaying()) return;
        }
    }
    const int r = engine::Random::Range(0, randomVariations);  // 0 when there are no variations
    PlaySound(static_cast<eSfx>(sound + r), interrupt);
}

void SoundManager::PlaySound(eSfx sound, float delay) {
    if (soundMode == 0) return;
    engine::AudioSource* source = SlotOrReport(sound);
    if (!source) return;
    const int frequency = source->clip ? source->clip->frequency() : 0;
    if (frequency <= 0) {
        source->Play();
        return;
    }
    const float delaySamples = std::max(0.0f, delay * kDelayReferenceRate / static_cast<float>(frequency));
    source->Play(static_cast<std::uint64_t>(delaySamples));
}

void SoundManager::StopSound(eSfx sound) {
    if (engine::AudioSource* source = Slot(sound)) source->Stop();
}

void SoundManager::StopAllSounds() {
    for (const auto& source : sfx) {
        if (source) source->Stop();
    }
}

void SoundManager::PlayMusic(eMusic musicTrack) {
    Global::DebugLog("Play music: " + std::string(MusicName(musicTrack)));
    if (musicTrack == currMusicTrack) return;
    StopMusic();
    currMusicTrack = musicTrack;
    if (soundMode != 1) return;
    const int i = static_cast<int>(musicTrack);
    if (i >= 0 && i < static_cast<int>(music.size()) && music[i]) music[i]->Play();
}

void SoundManager::PlayMusic() {
    const eMusic track = currMusicTrack;
    currMusicTrack = MUSIC_OFF;
    PlayMusic(track);
}

void SoundManager::StopMusic() {
    if (currMusicTrack == MUSIC_OFF) return;
    const int i = static_cast<int>(currMusicTrack);
    if (i < static_cast<int>(music.size()) && music[i]) music[i]->Stop();
    currMusicTrack = MUSIC_OFF;
}

}  // namespace game
