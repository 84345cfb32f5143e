// Plays the game's sound effects and its music. Every effect and every music track is a
// numbered slot holding one audio source set up in the scene (clip, volume, loop); callers
// name slots by enum. An effect can restart or be left to finish; a family of consecutive
// slots can be picked from at random; one music track plays at a time.
//
// Switching tracks can cross-fade: the new track rises from silence while the old one sinks
// and stops. The music has its own on/off setting, kept in the preferences ("musicMute") so it
// lasts across launches; turning it off silences the music only, never the effects.
//
// Spoken prompts play on their own source, one at a time (a new one cuts the last short); the
// music sinks to `musicDuck` of its level while one speaks and rises back after. Prompts are
// effects as far as the sound setting goes: silent mode silences them, the music setting not.
//
// The slots, their clips and which of them loop are listed once, in assets/sound/sounds.txt:
// the build synthesises the clips and the scene generators make the slots from that list, and
// the tests hold eSfx and eMusic to it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace game {

class SoundManager final : public engine::Component {
public:
    // Effect slots, the index into `sfx`. Families of variations are consecutive values.
    enum eSfx {
        SFX_MENU_SELECT, SFX_MENU_CANCEL, SFX_TOOL_SEELCT, SFX_CAPTURE,
        SFX_SCISSORS_SNIP_01, SFX_SCISSORS_SNIP_02, SFX_SCISSORS_SNIP_03,
        SFX_CLIPPERS_IDLE, SFX_CLIPPERS_CUTTING, SFX_HAIRSPRAY, SFX_COMBING,
        SFX_AHHHS_01, SFX_AHHHS_02, SFX_AHHHS_03, SFX_AHHHS_04,
        SFX_TOOL_SWIPE, SFX_BUBBLES, SFX_TOWEL_DRY, SFX_BELL_ON_DOOR, SFX_HAIRDRYER, SFX_HAIRDRYER_OFF,
        SFX_GROWER_01, SFX_GROWER_02, SFX_GROWER_03,
        SFX_CLIP_01, SFX_CLIP_02, SFX_CLIP_03, SFX_CLIP_04,
        SFX_BUBBLING_01, SFX_BUBBLING_02, SFX_BUBBLING_03,
        SFX_COMBING_01, SFX_COMBING_02, SFX_COMBING_03,
        SFX_COUNT  // the number of slots
    };
    // Music slots, the index into `music`; MUSIC_OFF is no track.
    enum eMusic { MUSIC_MAIN_MENU = 0, MUSIC_BARBER = 1, MUSIC_OFF = 2 };

    static inline engine::Ref<SoundManager> sInst;
    // 0: silent (nothing starts); 1: effects and music on.
    static inline int soundMode = 1;

    std::vector<engine::Ref<engine::AudioSource>> sfx;    // one per eSfx slot; set in the scene
    std::vector<engine::Ref<engine::AudioSource>> music;  // tracks 0 and 1; set in the scene
    eMusic currMusicTrack = MUSIC_OFF;                    // the track chosen last and not stopped
    float musicCrossFade = 0.0f;  // seconds a track takes to rise or sink on a switch, >= 0; 0 switches at once
    engine::Ref<engine::AudioSource> voice;  // plays the spoken prompts; set in the scene
    float musicDuck = 0.3f;       // 0..1: the share of the music's level left while a prompt speaks
    float duckTime = 0.25f;       // seconds the music takes to sink under a prompt or to rise after it

    void Awake() override;
    // Moves each track's level towards its aim and stops a track that has sunk to silence.
    void Update() override;

    void PlaySound(eSfx sound) { PlaySound(sound, true); }
    // Starts the slot from the beginning, unless it plays and `interrupt` is false.
    void PlaySound(eSfx sound, bool interrupt);
    // Plays one of the slots sound .. sound + randomVariations - 1; without interruption
    // nothing starts while any of them plays.
    void PlaySound(eSfx sound, int randomVariations, bool interrupt);
    // Starts the slot after `delay`, counted as the mixer's delay samples scaled by the clip's rate.
    void PlaySound(eSfx sound, float delay);
    void StopSound(eSfx sound);
    void StopAllSounds();  // the effects and a prompt speaking

    // Switches to a track; the one already playing is not restarted.
    void PlayMusic(eMusic musicTrack);
    // Restarts the current track.
    void PlayMusic();
    void StopMusic();

    // Speaks the clip at this resource path (the prompt that was speaking stops). A missing
    // clip is one console line and silence.
    void Speak(const std::string& clipPath);
    bool speaking() const;

    // The music setting: off stops the music (the chosen track is kept and comes back when the
    // music is turned on again). Saved in the preferences at once.
    bool musicOn() const { return !musicMute_; }
    void SetMusicOn(bool on);
    void ToggleMusic() { SetMusicOn(!musicOn()); }

    static std::string_view SfxName(eSfx sound);
    static std::string_view MusicName(eMusic track);

private:
    // Starts the chosen track (from silence when it cross-fades) unless it already sounds.
    void StartChosenTrack();
    // The scene's volume of music track i, read before the manager first changes it.
    float TrackVolume(int track);
    // A track no longer wanted stops now, or sinks to silence first when tracks cross-fade.
    void LetTrackGo(int track);
    void SilenceTrack(int track);
    void SetTrackLevel(int track, float level);

    bool musicMute_ = false;
    std::vector<float> trackVolume_;  // the scene's volume of each music track
    std::vector<float> trackLevel_;   // 0..1: how far each track has risen
    float duck_ = 1.0f;               // musicDuck..1: the music's share left beside a prompt

    // The slot's source, or nullptr when the slot is empty or out of range.
    engine::AudioSource* Slot(int sound) const;
    engine::AudioSource* SlotOrReport(eSfx sound) const;
};

}  // namespace game
