/*
 * Starts and stops the scene's audio sources by slot number and steers the music by a volume level
 * per track. PlayMusic, StopMusic and SetMusicOn settle what is wanted in currMusicTrack and
 * musicMute_, and Update moves each playing track towards that, stopping it at silence. A source's
 * volume is written in SetTrackLevel alone, as the scene's volume times the track's level times
 * the speech duck, so the scene's own value has to be read before the first write. Sound mode 0
 * keeps effects, prompts and music from starting.
 */
#include "game/audio/SoundManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/reflect/TypeDescription.h"
#include "game/shell/base/Singleton.h"

namespace game {

REGISTER_COMPONENT(SoundManager) {
    d.Field("sfx", &SoundManager::sfx);
    d.Field("music", &SoundManager::music);
    d.Field("musicCrossFade", &SoundManager::musicCrossFade);
    d.Field("voice", &SoundManager::voice);
    d.Field("musicDuck", &SoundManager::musicDuck);
    d.Field("duckTime", &SoundManager::duckTime);
    d.Operation("ToggleMusic", &SoundManager::ToggleMusic);
}

namespace {

const engine::ServiceResetRegistrar reset("SoundManager", [] {
    SoundManager::sInst = nullptr;
    SoundManager::soundMode = 1;
});

// SfxName indexes this list by the enum's value, so the order must follow eSfx exactly. Leaving
// out a name still compiles, and the last entries are then empty strings.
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

constexpr const char* kMusicMuteKey = "musicMute";  // 0: music on, 1: off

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

void SoundManager::Awake() {
    RegisterSingleton(sInst, *this);
    musicMute_ = engine::PlayerPrefs::GetInt(kMusicMuteKey, 0) != 0;
}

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
    // One member still sounding holds back the whole family: SFX_SCISSORS_SNIP_01 is slot 4, so
    // with three variations slots 4, 5 and 6 are tested before one is picked. Testing just the
    // picked slot would let two members overlap.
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
    // The delay counts the clip's own samples: 22050 on a 22050 Hz clip becomes
    // kDelayReferenceRate samples, which is one second. Negative delays become 0 before the cast
    // to unsigned.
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
    if (voice) voice->Stop();
}

void SoundManager::PlayMusic(eMusic musicTrack) {
    Global::DebugLog("Play music: " + std::string(MusicName(musicTrack)));
    if (musicTrack == currMusicTrack) return;
    // StopMusic works on the old track, so it has to run before currMusicTrack changes. For
    // MUSIC_OFF, index 2, the start that follows finds no slot among the two tracks and nothing
    // plays.
    StopMusic();
    currMusicTrack = musicTrack;
    StartChosenTrack();
}

void SoundManager::PlayMusic() {
    const eMusic track = currMusicTrack;
    // Clearing the choice first gets past PlayMusic's test for the same track, which would
    // otherwise return without restarting it.
    currMusicTrack = MUSIC_OFF;
    SilenceTrack(static_cast<int>(track));  // a restart begins the track again, cross-fade or not
    PlayMusic(track);
}

void SoundManager::StopMusic() {
    if (currMusicTrack == MUSIC_OFF) return;
    const int i = static_cast<int>(currMusicTrack);
    // Update sinks a track that is not the chosen one, so the choice is cleared before the track
    // is let go.
    currMusicTrack = MUSIC_OFF;
    LetTrackGo(i);
}

void SoundManager::Speak(const std::string& clipPath) {
    if (soundMode == 0 || !voice) return;
    auto clip = engine::Resources::Load<engine::AudioClip>(clipPath, true);
    if (!clip) {
        Global::DebugLogWarning("No voice to speak: " + clipPath);
        return;
    }
    Global::DebugLog("Speak: " + clipPath);
    voice->clip = std::move(clip);
    voice->Play();
}

bool SoundManager::speaking() const { return voice && voice->isPlaying(); }

void SoundManager::SetMusicOn(bool on) {
    musicMute_ = !on;
    engine::PlayerPrefs::SetInt(kMusicMuteKey, musicMute_ ? 1 : 0);
    engine::PlayerPrefs::Save();
    if (on) {
        StartChosenTrack();
        return;
    }
    // Every track is let go, not just the chosen one, since the previous track may still be
    // sinking from a switch.
    for (std::size_t i = 0; i < music.size(); ++i) LetTrackGo(static_cast<int>(i));
}

void SoundManager::LetTrackGo(int track) {
    if (musicCrossFade <= 0.0f) SilenceTrack(track);  // otherwise it sinks in Update and stops there
}

void SoundManager::SilenceTrack(int track) {
    if (track < 0 || track >= static_cast<int>(music.size()) || !music[track]) return;
    music[track]->Stop();
    SetTrackLevel(track, 0.0f);
}

void SoundManager::StartChosenTrack() {
    if (soundMode != 1 || musicMute_) return;
    const int i = static_cast<int>(currMusicTrack);
    if (i < 0 || i >= static_cast<int>(music.size()) || !music[i]) return;
    if (music[i]->isPlaying()) return;  // still sinking from a moment ago: it rises again in Update
    // The level is set before Play so that a cross-fading track begins in silence, not at the
    // level left from its last run.
    SetTrackLevel(i, musicCrossFade > 0.0f ? 0.0f : 1.0f);
    music[i]->Play();
}

void SoundManager::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    // The step covers the whole way from 1 to musicDuck in duckTime: with 0.3, 0.25 s and a frame
    // of 0.05 s it is 0.05 * 0.7 / 0.25 = 0.14, so five frames. A duckTime of 0 arrives in one
    // frame.
    const float duckStep = duckTime > 0.0f ? dt * (1.0f - musicDuck) / duckTime : 1.0f;
    duck_ = speaking() ? std::max(musicDuck, duck_ - duckStep) : std::min(1.0f, duck_ + duckStep);
    const float step = musicCrossFade > 0.0f ? dt / musicCrossFade : 1.0f;
    for (std::size_t k = 0; k < music.size(); ++k) {
        engine::AudioSource* source = music[k].Get();
        if (!source || !source->isPlaying()) continue;
        const int i = static_cast<int>(k);
        const bool wanted = i == static_cast<int>(currMusicTrack) && !musicMute_ && soundMode == 1;
        const float level = trackLevel_.size() > k ? trackLevel_[k] : 1.0f;
        const float next = wanted ? std::min(1.0f, level + step) : std::max(0.0f, level - step);
        SetTrackLevel(i, next);
        if (!wanted && next <= 0.0f) source->Stop();
    }
}

float SoundManager::TrackVolume(int track) {
    // Fills the whole list on first use, while the sources still hold the scene's volumes; reading
    // later would take an already scaled volume for the scene's. An empty slot counts as 1.
    while (trackVolume_.size() < music.size()) {
        const auto& source = music[trackVolume_.size()];
        trackVolume_.push_back(source ? source->volume : 1.0f);
    }
    return trackVolume_[track];
}

// The caller makes sure the slot exists and is filled. With a scene volume of 0.8, level 0.5 and
// duck 0.3 the source gets 0.12.
void SoundManager::SetTrackLevel(int track, float level) {
    if (trackLevel_.size() < music.size()) trackLevel_.resize(music.size(), 1.0f);
    const float volume = TrackVolume(track);
    trackLevel_[track] = level;
    music[track]->volume = volume * level * duck_;
}

}  // namespace game
